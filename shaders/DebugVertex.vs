// Debug lines: world-space points with a colour each.
cbuffer MatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
};

struct VertexInput
{
    float3 position : POSITION;
    float4 color : COLOR;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float4 color : COLOR;
};

PixelInput main(VertexInput input)
{
    PixelInput output;
    output.position = mul(mul(mul(float4(input.position, 1.0), world), view), projection);
    output.color = input.color;
    return output;
}
