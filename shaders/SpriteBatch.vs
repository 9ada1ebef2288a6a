// Sprites in pixel space: the batch's transform maps layout pixels (origin
// top left) to clip space.
cbuffer SpriteTransform : register(b0)
{
    matrix transform;
};

struct VertexInput
{
    float3 position : POSITION;
    float4 color : COLOR;
    float2 tex : TEXCOORD;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float4 color : COLOR0;
    float2 tex : TEXCOORD0;
};

PixelInput SpriteVertexShader(VertexInput input)
{
    PixelInput output;
    output.position = mul(float4(input.position, 1.0), transform);
    output.color = input.color;
    output.tex = input.tex;
    return output;
}
