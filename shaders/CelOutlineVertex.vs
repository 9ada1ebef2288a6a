// Outline program: built, never drawn with. Pushes the bind-pose mesh out
// along its normals; drawn with front faces culled it would outline.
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
};

float4 Main(VertexInput input) : SV_POSITION
{
    float3 pushed = input.position + input.normal * 0.02;
    return mul(mul(mul(float4(pushed, 1.0), world), view), projection);
}
