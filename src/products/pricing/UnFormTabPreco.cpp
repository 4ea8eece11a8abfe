/*
 * Gathers the filters of the price table shown in the browser, checks the codes and opens the
 * report with them as URL parameters. The constructor builds the form, attaches the lookups and
 * sets the defaults. GerarRelatorio first requires a book, then lets MontarParametros append one
 * parameter after another. CodigosFiltro checks and rewrites the code filters; a failed check
 * shows a message, puts the focus in the field and opens no report.
 */
#include "UnFormTabPreco.h"

#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioNavegador.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {

namespace {

// Indexed by RgCanal's ItemIndex, so the order must follow its options.
const char* const kCanais[] = {"TL", "BL", "AV"};

// The available stock's condition the report inserts into its statement when products without stock are left out.
const char* const kSemEstoque = " and ((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)>0) ";

// The codes of a filter as the report gets them: the typed code, or the chosen ones of "VÁRIOS" joined by ','.
// Every one must be a whole number; false otherwise.
bool CodigosFiltro(QLineEdit* codigo, QLineEdit* lista, QString& texto)
{
    texto = ObterTextoFiltroVarios(codigo, lista, false).trimmed();
    // No code means no restriction and is valid.
    if (texto.isEmpty())
        return true;
    QStringList partes;
    // Empty parts are kept by the split, so "3,,5" or a trailing comma is refused.
    for (const QString& p : texto.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        // Read as 64 bits and then held to the range from 0 to the largest int, so an oversized
        // code is refused instead of wrapping.
        if (!ok || n < 0 || n > std::numeric_limits<int>::max())
            return false;
        partes << QString::number(n);
    }
    // The text is rebuilt from the numbers: "007, 12" becomes "7,12".
    texto = partes.join(QLatin1Char(','));
    return true;
}

} // namespace

TFormTabPreco::TFormTabPreco(QWidget* parent) : TFormBaseJasper(parent)
{
    setObjectName("FormTabPreco");
    setWindowTitle(QStringLiteral("Tabela de Preços"));
    // The lookups and defaults below use the form's widgets, so it has to be built before them.
    MontarRelatorio(DeclaracaoFormTabPreco());
    EscolherFormato(1); // PDF
    auto botao = [this](const char* nome) { return Tela.Controle<QAbstractButton>(QString::fromLatin1(nome)); };
    new TCriadorLookup(EditLP, {EditLPDes}, botao("bbLP"), Lookups::LivroPreco);
    // The filters take one code or several ("VÁRIOS" and the codes in the description).
    const struct {
        QLineEdit *codigo, *descricao;
        const char* botao;
        const TLookup& lookup;
    } filtros[] = {{EditForn, EditForDes, "bbForn", Lookups::Fornecedor},
                   {EditDeppCod, EditDeppDes, "bbDepp", Lookups::DepartamentoProduto},
                   {EditSecpCod, EditSecpDes, "bbSecp", Lookups::SecaoDepartamento},
                   {EditCatCod, EditCatDes, "bbCat", Lookups::CategoriaHierarquia},
                   {EditSCatCod, EditSCatDes, "bbSCat", Lookups::SubCategoria}};
    for (const auto& f : filtros)
        (new TCriadorLookup(f.codigo, {f.descricao}, botao(f.botao), f.lookup))->EscolhaMultipla = true;
    cbAgrupamento->setCurrentIndex(0);
    if (auto* b = RgCanal->findChild<QRadioButton*>(QStringLiteral("RgCanal_0")))
        b->setChecked(true);
    checkContribuinte->setChecked(true);
    CheckSemEstoque->setChecked(false);
}

// Appends to Parametros as it goes, so after false the text may already hold some pairs and must
// not be used; GerarRelatorio returns at once. The checks stop at the first bad filter.
bool TFormTabPreco::MontarParametros(QString& Parametros)
{
    const struct {
        const char* nome;
        QLineEdit *codigo, *lista;
        const char* rotulo;
    } filtros[] = {{"P_FORNCOD", EditForn, EditForDes, "Fornecedor"},
                   {"P_DEPPCOD", EditDeppCod, EditDeppDes, "Departamento"},
                   {"P_SECPCOD", EditSecpCod, EditSecpDes, "Seção"},
                   {"P_CATCOD", EditCatCod, EditCatDes, "Categoria"},
                   {"P_SCATCOD", EditSCatCod, EditSCatDes, "Sub-Categoria"}};
    QString texto, livro;
    for (const auto& f : filtros) {
        if (!CodigosFiltro(f.codigo, f.lista, texto)) {
            MostrarMensagem(QStringLiteral("Informe códigos válidos em \"%1\".").arg(QString::fromUtf8(f.rotulo)),
                            tmAdvertencia);
            f.codigo->setFocus();
            return false;
        }
        Parametros += MontarParametroURL(QString::fromLatin1(f.nome), texto);
    }
    // An empty book passes here, as CodigosFiltro accepts it; GerarRelatorio has ruled that out
    // before. A comma means more than one code, and this report takes a single book.
    if (!CodigosFiltro(EditLP, nullptr, livro) || livro.contains(QLatin1Char(','))) {
        MostrarMensagem(QStringLiteral("Informe um código válido em \"Livro de Preço\"."), tmAdvertencia);
        EditLP->setFocus();
        return false;
    }
    Parametros += MontarParametroURL(QStringLiteral("P_EMPCOD"), QString::number(Sessao().Empresa));
    // The list counts from 0 but the parameter from 1: the first grouping goes out as 1.
    Parametros += MontarParametroURL(QStringLiteral("P_GRUPO"), QString::number(cbAgrupamento->currentIndex() + 1));
    Parametros += MontarParametroURL(QStringLiteral("P_LP_COD"), livro);
    if (!checkContribuinte->isChecked())
        Parametros += MontarParametroURL(QStringLiteral("P_NCONTR"), QStringLiteral("S"));
    // An index outside 0 to 2, such as -1 with nothing chosen, sends an empty channel instead of
    // reading past kCanais.
    const int canal = RgCanal->property("ItemIndex").toInt();
    Parametros += MontarParametroURL(QStringLiteral("P_CANAL"),
                                     canal >= 0 && canal < 3 ? QString::fromLatin1(kCanais[canal]) : QString());
    if (!CheckSemEstoque->isChecked())
        Parametros += MontarParametroURL(QStringLiteral("P_PROD_SEM_ESTOQUE"), QString::fromLatin1(kSemEstoque));
    return true;
}

void TFormTabPreco::GerarRelatorio(QString& Parametros)
{
    if (EditLP->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o livro de preço"), tmAdvertencia);
        EditLP->setFocus();
        return;
    }
    if (!MontarParametros(Parametros))
        return;
    AbrirRelatorioNavegador(QStringLiteral("qv_tabpreco_paisagem"), Parametros);
}

void TFormTabPreco::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The grouping and the layout keep their keys.
    const QWidget* foco = focusWidget();
    // Inside RgLayout the focus sits on a child, hence isAncestorOf. While it or the grouping has
    // the focus, the base class's key handling is skipped; with no focused widget it runs.
    if (foco && (foco == cbAgrupamento || RgLayout->isAncestorOf(foco)))
        return;
    TFormBaseJasper::FormKeyDown(Key, Shift);
}

} // namespace tavoren
