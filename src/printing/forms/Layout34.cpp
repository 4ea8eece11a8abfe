// Layout 34: layout 32's form with ESC J 5 opening every form (into the file too), the number a line higher, the
// municipality line at 17, at most four fatura lines from line 22 (the first after two blanks, the others after
// four) and the items from line 29.
#include "FormularioBoleto.h"
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"

namespace tavoren {

namespace {

TGeometriaBoleto Geometria()
{
    TGeometriaBoleto g = GeometriaLayout32();
    g.Marca.Linha = g.Numero.Linha = 1;
    for (TPosicaoBoleto* p : {&g.Municipio, &g.Fone, &g.UF, &g.Inscricao, &g.Hora})
        p->Linha = 17;
    g.LinhaFatura = 22;
    g.Fatura.Demais = QStringLiteral("    ");
    g.Fatura.Linhas = 4;
    g.Fatura.SemParcelas = false;
    g.LinhaItem = 29;
    return g;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r = DeclaracaoLayout32().Regras;
    r.Layout = 34;
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x05"); // ESC J 5
    r.InicioFormularioNoArquivo = true;
    r.LinhaItens = 29;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout34()
{
    static const TDeclaracaoFormulario d{Regras(), CamposBoleto(Geometria())};
    return d;
}

void ImprimirNotaLayout34(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout34(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
