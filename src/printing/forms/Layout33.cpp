// Layout 33: layout 32's workings on the narrower 86-line form in elite type, every text after one blank, ESC J 77
// opening every form (into the file too); at most three fatura lines from line 19, each after four blanks; the
// items from line 25 with the CST's last two characters; no print time; the messages 98 wide.
// Its columns below are those of the text after the blank (the form's column less one).
#include "FormularioBoleto.h"
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"

namespace tavoren {

namespace {

TGeometriaBoleto Geometria()
{
    TGeometriaBoleto x;
    x.Marca = {1, 61, 14};
    x.Numero = {1, 75, 23};
    x.Operacao = {7, 1, 28};
    x.CFOP = {7, 29, 7};
    x.Cliente = {11, 1, 59};
    x.Documento = {11, 60, 23};
    x.Emissao = {11, 83, 14};
    x.Rua = {13, 1, 48};
    x.Bairro = {13, 49, 23};
    x.CEP = {13, 72, 11};
    x.Saida = {13, 83, 14};
    x.Municipio = {15, 1, 36};
    x.Fone = {15, 37, 18};
    x.UF = {15, 55, 5};
    x.Inscricao = {15, 60, 23};
    x.LinhaFatura = 19;
    x.Fatura = {9, 10, 12, QStringLiteral("    "), QStringLiteral("    "), 3, false};
    x.LinhaItem = 25;
    x.Codigo = {0, 1, 6};
    x.Descricao = {0, 7, 54};
    x.CFOPItem = {0, 62, 4};
    x.CST = {0, 67, 2};
    x.CSTSemOrigem = true;
    x.Unidade = {0, 69, 3};
    x.Quantidade = {0, 72, 6};
    x.Unitario = {0, 78, 7};
    x.TotalItem = {0, 85, 10};
    x.Aliquota = {0, 95, 3};
    x.Impostos = {{{58, 1, 18}, {58, 19, 18}, {58, 37, 19}, {58, 56, 18}, {58, 74, 23}}};
    x.Valores = {{{60, 1, 18}, {60, 19, 18}, {60, 37, 19}, {60, 56, 18}, {60, 74, 23}}};
    x.Transportadora = {64, 1, 47};
    x.Frete = {64, 48, 10};
    x.DocumentoTransportadora = {64, 74, 23};
    x.Endereco = {66, 1, 47};
    x.MunicipioTransportadora = {66, 48, 22};
    x.UFTransportadora = {66, 70, 4};
    x.InscricaoTransportadora = {66, 74, 23};
    x.Soma = {68, 1, 11};
    x.Especie = {68, 12, 18};
    x.Marcas = {68, 30, 18};
    x.PesoBruto = {68, 68, 14};
    x.PesoLiquido = {68, 82, 17};
    x.Folha = {71, 1, 50};
    x.Referencias = {0, 1, 50};
    x.Rodape = {81, 20, 60};
    x.NumeroRodape = {81, 80, 17};
    x.LinhasEstrelas = {58, 60, 64, 66, 68};
    x.Estrelas = {0, 1, 98};
    x.FolhaContinua = {71, 1, 53};
    x.EstrelasReferencias = {0, 1, 50};
    return x;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r = DeclaracaoLayout32().Regras;
    r.Layout = 33;
    // ESC x 0, ESC M, ESC 3 15, ESC DC2, ESC C 86.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bM\x1b\x33\x0f\x1b\x12\x1b\x43\x56");
    r.Escritor.Margem = 1;
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x4d"); // ESC J 77
    r.InicioFormularioNoArquivo = true;
    r.LinhaItens = 25;
    r.LinhaContinua = 55;
    r.ContinuaItens = MarcaContinua(81);
    r.ContinuaMensagens = r.ContinuaItens;
    r.Mensagens.Largura = 98;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout33()
{
    static const TDeclaracaoFormulario d{Regras(), CamposBoleto(Geometria())};
    return d;
}

void ImprimirNotaLayout33(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout33(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
