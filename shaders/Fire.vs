// Fire billboard: passes the quad's coordinate on, plus three copies
// scaled and scrolled upwards at their own speeds for the noise lookups.
cbuffer MatrixBuffer : register(b0)
{
    matrix world;
    matrix view;
    matrix projection;
};

// Offsets 0 frame time, 4 scroll speeds (3 floats), 16 scales (3 floats),
// 28 padding. The time shares a float4 with the speeds because std140,
// unlike HLSL, cannot start a float3 at offset 4.
cbuffer NoiseBuffer : register(b1)
{
    float4 timeAndScrollSpeeds;
    float3 scales;
    float padding;
};

struct VertexInput
{
    float3 position : POSITION;
    float2 tex : TEXCOORD;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float2 tex : TEXCOORD0;
    float2 noiseTex1 : TEXCOORD1;
    float2 noiseTex2 : TEXCOORD2;
    float2 noiseTex3 : TEXCOORD3;
};

PixelInput FireVertexShader(VertexInput input)
{
    float frameTime = timeAndScrollSpeeds.x;
    float3 scrollSpeeds = timeAndScrollSpeeds.yzw;

    PixelInput output;
    output.position = mul(mul(mul(float4(input.position, 1.0), world), view), projection);
    output.tex = input.tex;
    output.noiseTex1 = input.tex * scales.x + float2(0.0, frameTime * scrollSpeeds.x);
    output.noiseTex2 = input.tex * scales.y + float2(0.0, frameTime * scrollSpeeds.y);
    output.noiseTex3 = input.tex * scales.z + float2(0.0, frameTime * scrollSpeeds.z);
    return output;
}
