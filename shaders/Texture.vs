// Screen quads in pixel space (orthographic camera).
cbuffer MatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
};

struct VertexInput
{
    float3 position : POSITION;
    float2 tex : TEXCOORD;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float2 tex : TEXCOORD0;
};

PixelInput TextureVertexShader(VertexInput input)
{
    PixelInput output;
    output.position = mul(mul(mul(float4(input.position, 1.0), world), view), projection);
    output.tex = input.tex;
    return output;
}
