/*
 * Turns the choices of a report screen into the start of its parameter text. MontarRelatorio
 * builds the controls and picks the defaults; tbImprimirClick then reads the format back, puts it
 * and the user into a fresh text and passes that to GerarRelatorio, where the derived screen goes
 * on.
 */
#include "UnFormBaseJasper.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/EventosTela.h"

#include <QRadioButton>

namespace tavoren {

namespace {

// Indexed by Formato(), so the order must follow the items of RgFormato in OpcoesRelatorioJasper:
// item 1, "PDF (Acrobat)", sends "pdf".
const char* const kFormatos[] = {"html", "pdf", "xls", "txt"};

// Checks the option `indice` of a plain option group (its buttons <name>_0, <name>_1 ...).
void EscolherOpcao(QGroupBox* grupo, int indice)
{
    if (!grupo)
        return;
    if (auto* b = grupo->findChild<QRadioButton*>(grupo->objectName() + QLatin1Char('_') + QString::number(indice)))
        b->setChecked(true);
}

} // namespace

std::vector<TItem> OpcoesRelatorioJasper()
{
    return {Linha(),
            Opcoes("RgFormato", "", "Formato")
                .Itens({QStringLiteral("HTML (Visualizar)"), QStringLiteral("PDF (Acrobat)"),
                        QStringLiteral("XLS (Excel)"), QStringLiteral("TXT(Texto)")})
                .Em(&TFormBaseJasper::RgFormato)
                .Colunas(2),
            Opcoes("RgLayout", "", "Layout").Itens({QStringLiteral("Padrão")}).Em(&TFormBaseJasper::RgLayout).Colunas(2)};
}

TFormBaseJasper::TFormBaseJasper(QWidget* parent) : TFormBase(parent), Tela(this)
{
    // "Ajuda" and F1 open the report screens' context.
    DefinirAjuda(this, 108);
}

void TFormBaseJasper::MontarRelatorio(const TDeclaracaoTela& Declaracao)
{
    // Has to run first: the declaration binds RgFormato and RgLayout through Em, and while they
    // are null Formato gives -1 and EscolherOpcao does nothing.
    Tela.Construir(AreaCliente(), Declaracao, {});
    if (Formato() < 0)
        EscolherFormato(0);
    EscolherOpcao(RgLayout, 0);
}

int TFormBaseJasper::Formato() const
{
    return RgFormato ? RgFormato->property("ItemIndex").toInt() : -1;
}

void TFormBaseJasper::EscolherFormato(int Indice)
{
    EscolherOpcao(RgFormato, Indice);
}

void TFormBaseJasper::tbImprimirClick()
{
    const int f = Formato();
    QString parametros;
    // Keeps the index inside kFormatos; with nothing chosen (-1) the format pair is left out.
    if (f >= 0 && f < 4)
        parametros += MontarParametroURL(QStringLiteral("formato"), QString::fromLatin1(kFormatos[f]));
    parametros += MontarParametroURL(QStringLiteral("P_USU"), NomeFantasiaParceiro(Sessao().Usuario));
    GerarRelatorio(parametros);
}

void TFormBaseJasper::tbSairClick()
{
    close();
}

} // namespace tavoren
