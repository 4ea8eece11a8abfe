/*
 * Narrows a draft print to at most one load, one order and one invoice, and passes the codes on as
 * a parameter text. Leaving an edit hands a plausible code to its lookup, which for the invoice
 * also fills the series and the key. The print then runs ValidarFiltros before MontarParametros,
 * and that order matters: the second turns whatever is not a single code into 0 without complaint,
 * which would widen the print.
 */
#include "UnImprRascNF.h"

#include "framework/routines/EventosFaixas.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <functional>

namespace tavoren {

namespace {

// One code as the print manager takes it: digits only, above 0.
bool CodigoUnico(const QString& Texto, qint64& Codigo)
{
    // Eighteen digits at most keep the value below the qint64 limit of about 9.2 * 10^18, so the
    // conversion cannot overflow. "007" is accepted as 7; "0" matches the pattern but is refused
    // by the test on the value.
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,18}$"));
    if (!digitos.match(Texto).hasMatch())
        return false;
    Codigo = Texto.toLongLong();
    return Codigo > 0;
}

} // namespace

TFormImprRascNF::TFormImprRascNF(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprRascNF(), {});
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    const struct {
        const char* botao;
        const char* dica;
    } listas[] = {{"bbLCar", "Listagem de Carregamentos"},
                  {"bbLPed", "Listagem de Pedidos"},
                  {"bbLNum", "Listagem de Notas Fiscais"}};
    // These buttons come from the declaration's Lookup entries and have no member, so they are
    // fetched by name; one that is not found is passed over.
    for (const auto& l : listas)
        if (QWidget* b = Componentes.Controle(QString::fromLatin1(l.botao)))
            b->setToolTip(QString::fromUtf8(l.dica));
    // The series and key are what the number's check or list found, never typed.
    EditSerie = Componentes.Controle<QLineEdit>(QStringLiteral("EditSerie"));
    EditNFCod = Componentes.Controle<QLineEdit>(QStringLiteral("EditNFCod"));
    for (QLineEdit* e : {EditSerie, EditNFCod})
        e->setReadOnly(true);
}

TFormImprRascNF::~TFormImprRascNF() = default;

void TFormImprRascNF::sairCodigo(QLineEdit* Edit)
{
    qint64 codigo = 0;
    const QString texto = Edit->text().trimmed();
    auto* lookup = Edit->findChild<TCriadorLookup*>();
    // Empty text goes to the lookup too, not only a code. With "12" the lookup runs; with "12;15"
    // it is skipped, and the edit only gets its colour back.
    if (lookup && (texto.isEmpty() || CodigoUnico(texto, codigo))) {
        lookup->SairCodigo();
        return;
    }
    RestaurarCorCampo(Edit);
    // What it named before is no longer what it holds.
    if (Edit == EditNum) {
        EditSerie->clear();
        EditNFCod->clear();
    }
}

bool TFormImprRascNF::ValidarFiltros()
{
    for (QLineEdit* e : {EditCar, EditPed, EditNum})
        e->setText(CompactarFormula(e->text()));
    if (EditCar->text().isEmpty() && EditPed->text().isEmpty() && EditNum->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a fórmula corretamente."), tmAdvertencia);
        return false;
    }
    const struct {
        QLineEdit* edit;
        const char* nome;
    } filtros[] = {{EditCar, "um carregamento"}, {EditPed, "um pedido"}, {EditNum, "uma nota fiscal"}};
    for (const auto& f : filtros) {
        if (f.edit->text().isEmpty())
            continue;
        QStringList itens;
        if (!ValidarFormula(f.edit->text(), itens))
            return false;
        // The print manager takes one code an edit: a list or a range would reach it as 0, no condition, and
        // print every invoice of the company.
        qint64 codigo = 0;
        if (!CodigoUnico(f.edit->text(), codigo)) {
            // Both texts go in with a single arg call, so a "%1" within what the user typed is not
            // replaced in turn.
            MostrarMensagem(QStringLiteral("Informe %1 só, pelo seu código: \"%2\" não é um código.")
                                .arg(QString::fromUtf8(f.nome), f.edit->text()),
                            tmAdvertencia);
            f.edit->setFocus();
            return false;
        }
    }
    // The invoice goes by its key, which only the number's check or its list fill in.
    qint64 chave = 0;
    // MontarParametros sends the key and never the number. With 350 typed and no key, the invoice
    // parameter would be 0 and the number would be silently ignored, hence the refusal.
    if (!EditNum->text().isEmpty() && !CodigoUnico(EditNFCod->text().trimmed(), chave)) {
        MostrarMensagem(QStringLiteral("Confirme a nota fiscal %1: escolha-a na listagem ou saia do campo com o "
                                       "número para que a série e o código sejam preenchidos.")
                            .arg(EditNum->text()),
                        tmAdvertencia);
        EditNum->setFocus();
        return false;
    }
    return true;
}

QString TFormImprRascNF::MontarParametros() const
{
    const auto numero = [](const QLineEdit* e) {
        qint64 v = 0;
        return QString::number(CodigoUnico(e->text().trimmed(), v) ? v : 0);
    };
    return QStringLiteral("P_CARCOD=") + numero(EditCar) + QStringLiteral("&P_NFCOD=") + numero(EditNFCod)
           + QStringLiteral("&P_PVCOD=") + numero(EditPed) + QStringLiteral("&P_STA=")
           + QString::number(qMax(0, CBModelo->currentIndex()));
}

void TFormImprRascNF::tbImprimirClick()
{
    // Declared first and so destroyed last: the controls are enabled again before the wait notice
    // goes.
    const TAguarde aguarde(2);
    const auto habilitar = [this](bool sim) {
        for (QWidget* w : std::initializer_list<QWidget*>{Panel1, tbImprimir, tbSair})
            w->setEnabled(sim);
    };
    habilitar(false);
    // Restores the controls on a refusal as well as after the print manager returns.
    struct TReabilitar {
        std::function<void()> f;
        ~TReabilitar() { f(); }
    } reabilitar{[&] { habilitar(true); }};
    if (!ValidarFiltros())
        return;
    MostrarGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), MontarParametros());
}

void TFormImprRascNF::tbSairClick()
{
    close();
}

} // namespace tavoren
