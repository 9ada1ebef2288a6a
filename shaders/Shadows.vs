// Shadow program: built, never drawn with. Camera and light matrices.
cbuffer ShadowMatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
    matrix lightView;
    matrix lightProjection;
};

struct VertexInput
{
    float3 position : POSITION;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float4 lightPosition : TEXCOORD0;
};

PixelInput ShadowVertexShader(VertexInput input)
{
    float4 worldPosition = mul(float4(input.position, 1.0), world);
    PixelInput output;
    output.position = mul(mul(worldPosition, view), projection);
    output.lightPosition = mul(mul(worldPosition, lightView), lightProjection);
    return output;
}
