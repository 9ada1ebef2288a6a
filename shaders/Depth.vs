// Depth program: built, never drawn with. Clip position plus the depth
// for the pixel stage.
cbuffer MatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
};

struct VertexInput
{
    float3 position : POSITION;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float4 depthPosition : TEXCOORD0;
};

PixelInput DepthVertexShader(VertexInput input)
{
    PixelInput output;
    output.position = mul(mul(mul(float4(input.position, 1.0), world), view), projection);
    output.depthPosition = output.position;
    return output;
}
