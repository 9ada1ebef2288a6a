// Reflection program: built, never drawn with. Places the mesh as seen
// through the reflection camera.
cbuffer MatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
};

cbuffer ReflectionBuffer : register(b1)
{
    matrix reflection;
};

struct VertexInput
{
    float3 position : POSITION;
};

float4 ReflectionVertexShader(VertexInput input) : SV_POSITION
{
    return mul(mul(mul(float4(input.position, 1.0), world), reflection), projection);
}
