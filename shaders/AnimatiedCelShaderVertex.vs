// Skinned models (cel-shaded robots, the player, weapons, the decoy).
// Joint matrices arrive untransposed, so the shader sees each one
// transposed and mul(joint, p) applies it to the row vector p.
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
    int4 jointIndices : JOINTS;
    float4 weights : WEIGHTS;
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
    // A mesh file may carry any index; stay inside the 50-entry palette.
    int4 index = clamp(input.jointIndices, 0, 49);
    matrix skin = input.weights.x * joints[index.x] + input.weights.y * joints[index.y]
                + input.weights.z * joints[index.z] + input.weights.w * joints[index.w];

    float4 skinnedPosition = mul(skin, float4(input.position, 1.0));
    float3 skinnedNormal = mul((float3x3)skin, input.normal);

    PixelInput output;
    float4 worldPosition = mul(skinnedPosition, world);
    output.position = mul(mul(worldPosition, view), projection);
    output.tex = input.tex;
    output.normal = normalize(mul(skinnedNormal, (float3x3)world));
    output.worldPosition = worldPosition.xyz;
    return output;
}
