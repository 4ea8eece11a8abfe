#include "CamposFormulario.h"

#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"

namespace tavoren {

using N = const TNotaFormulario&;

TLeitorFormulario DaNota(const char* Coluna)
{
    return [Coluna](N n) { return n.Nota[Coluna].AsString(); };
}

TLeitorFormulario DoCliente(const char* Coluna)
{
    return [Coluna](N n) { return n.Cliente[Coluna].AsString(); };
}

TLeitorFormulario DoItem(const char* Coluna)
{
    return [Coluna](N n) { return n.Itens[Coluna].AsString(); };
}

TLeitorFormulario DaTransportadora(const char* Coluna)
{
    return [Coluna](N n) { return n.Transportadora[Coluna].AsString(); };
}

TLeitorFormulario DosValores(const char* Nome)
{
    return [Nome](N n) { return n.Valor(Nome).toString(); };
}

QString TextoValorNota(N n, const char* Nome)
{
    return n.Valor(Nome).toString();
}

QString DinheiroNota(N n, const char* Coluna)
{
    return FormatarCampo(n.Nota[Coluna], "#,##0.00");
}

TLeitorFormulario DinheiroDaNota(const char* Coluna)
{
    return MascaraDaNota(Coluna, "#,##0.00");
}

TLeitorFormulario DinheiroDoItem(const char* Coluna)
{
    return MascaraDoItem(Coluna, "#,##0.00");
}

TLeitorFormulario MascaraDaNota(const char* Coluna, const char* Mascara)
{
    return [Coluna, Mascara](N n) { return FormatarCampo(n.Nota[Coluna], Mascara); };
}

TLeitorFormulario MascaraDoItem(const char* Coluna, const char* Mascara)
{
    return [Coluna, Mascara](N n) { return FormatarCampo(n.Itens[Coluna], Mascara); };
}

TLeitorFormulario DataDaNota(const char* Coluna)
{
    return [Coluna](N n) { return DataCampo(n.Nota[Coluna]); };
}

TLeitorFormulario Fixo(const QString& Texto)
{
    return [Texto](N) { return Texto; };
}

TLeitorFormulario Estrelas(int Quantidade)
{
    return Fixo(EstrelasNota(Quantidade));
}

TLeitorFormulario Rotulado(const QString& Rotulo, TLeitorFormulario Leitor)
{
    return [Rotulo, Leitor = std::move(Leitor)](N n) { return Rotulo + Leitor(n); };
}

QString NumeroNota(N n)
{
    return FormatarCampo(n.Nota[u"nfnum"], "000000");
}

QString NumeroSerieNota(N n)
{
    return NumeroNota(n) + u'-' + n.Nota[u"nfserie"].AsString();
}

QString ClienteNota(N n)
{
    return n.Cliente[u"pardes"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

QString FantasiaNota(N n)
{
    return n.Cliente[u"parfan"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

QString DocumentoClienteNota(N n)
{
    return FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString());
}

QString DocumentoTransportadoraNota(N n)
{
    return DocumentoNota(n.Transportadora[u"parcnpjcpf"]);
}

QString EnderecoTransportadoraNota(N n)
{
    return n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString();
}

QString HoraNota(N n)
{
    return n.Hora;
}

QString QuantidadeNota(N n)
{
    return DinheiroNota(n.SomaQuantidade);
}

bool EntradaNota(N n)
{
    return n.Nota[u"opnfnat"].AsString().trimmed() == QLatin1String("E");
}

bool SaidaNota(N n)
{
    return !EntradaNota(n);
}

bool ComCargaNota(N n)
{
    return n.Nota[u"nfpvcarcod"].AsInteger() > 0;
}

bool ComDevolucaoNota(N n)
{
    return n.Nota[u"nfdevnum"].AsInteger() > 0;
}

bool ComTransportadoraNota(N n)
{
    return n.Transportadora[u"parcod"].AsInteger() > 0;
}

bool ComParcelasNota(N n)
{
    return !n.Parcelas.IsEmpty();
}

std::vector<TCampoFormulario> MarcaEntradaSaida(int Linha, int Coluna, int Largura, bool Cortar)
{
    const TLeitorFormulario x = Fixo(QStringLiteral("X"));
    return {{TBlocoFormulario::Cabecalho, Linha, Coluna, Largura, u'd', Cortar, x, EntradaNota},
            {TBlocoFormulario::Cabecalho, Linha, Coluna, Largura, u'e', Cortar, x, SaidaNota}};
}

namespace {

std::vector<TCampoFormulario> LinhaDinheiro(TBlocoFormulario Bloco, int Linha, const std::array<const char*, 5>& Colunas,
                                            const std::array<TPosicaoCampo, 5>& Posicoes)
{
    std::vector<TCampoFormulario> c;
    for (size_t i = 0; i < Colunas.size(); ++i)
        c.push_back({Bloco, Linha, Posicoes[i].Coluna, Posicoes[i].Largura, u'd', true, DinheiroDaNota(Colunas[i])});
    return c;
}

} // namespace

std::vector<TCampoFormulario> ImpostosNota(TBlocoFormulario Bloco, int Linha, const std::array<TPosicaoCampo, 5>& Posicoes)
{
    return LinhaDinheiro(Bloco, Linha, {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp"}, Posicoes);
}

std::vector<TCampoFormulario> TotaisNota(TBlocoFormulario Bloco, int Linha, const std::array<TPosicaoCampo, 5>& Posicoes)
{
    return LinhaDinheiro(Bloco, Linha, {"nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc"}, Posicoes);
}

std::vector<TCampoFormulario> EstrelasNasLinhas(TBlocoFormulario Bloco, std::initializer_list<int> Linhas, int Coluna,
                                                int Largura)
{
    std::vector<TCampoFormulario> c;
    for (int linha : Linhas)
        c.push_back({Bloco, linha, Coluna, Largura, u'e', true, Estrelas(Largura)});
    return c;
}

std::vector<TCampoFormulario> JuntarCampos(std::initializer_list<std::vector<TCampoFormulario>> Partes)
{
    std::vector<TCampoFormulario> c;
    for (const auto& p : Partes)
        c.insert(c.end(), p.begin(), p.end());
    return c;
}

} // namespace tavoren
