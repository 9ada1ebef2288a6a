// Particle squares: positions relative to the emitter, texture coordinate
// and colour per vertex.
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
    float4 color : COLOR;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float2 tex : TEXCOORD0;
    float4 color : COLOR;
};

PixelInput ParticleVertexShader(VertexInput input)
{
    PixelInput output;
    output.position = mul(mul(mul(float4(input.position, 1.0), world), view), projection);
    output.tex = input.tex;
    output.color = input.color;
    return output;
}
