// Basic program's vertex stage. The program is built but never drawn with,
// so it places the mesh rigidly (its bind pose) and ignores the joints.
cbuffer SkinnedMatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
    matrix joints[50];
};

struct VertexInput
{
    float3 position : POSITION;
    float3 normal : NORMAL;
    float2 tex : TEXCOORD;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float2 tex : TEXCOORD0;
    float3 normal : NORMAL;
    float3 worldPosition : TEXCOORD1;
};

PixelInput Main(VertexInput input)
{
    PixelInput output;
    float4 worldPosition = mul(float4(input.position, 1.0), world);
    output.position = mul(mul(worldPosition, view), projection);
    output.tex = input.tex;
    output.normal = normalize(mul(input.normal, (float3x3)world));
    output.worldPosition = worldPosition.xyz;
    return output;
}
