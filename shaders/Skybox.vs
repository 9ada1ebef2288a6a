// Sky sphere: drawn around the camera with its inside faces; the cube map
// is looked up with the object-space direction of each vertex.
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
    float3 direction : TEXCOORD0;
};

PixelInput SkyboxVertex(VertexInput input)
{
    PixelInput output;
    output.position = mul(mul(mul(float4(input.position, 1.0), world), view), projection);
    output.direction = input.position;
    return output;
}
