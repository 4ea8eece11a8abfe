/*
 * Shows a summary of invoices for a period in a read-only grid. The constructor builds the screen
 * from DeclaracaoFormVenAcumulada and then finds its controls by name, so the names in both places
 * must agree. FormShow sets what depends on the moment or on the direction, which the caller may
 * assign after construction. On "&Selecionar", Filtro copies the controls into a plain structure,
 * SQLVenAcumulada turns that into text and values, and QueryPai is reopened with them.
 */
#include "UnVenAcumulada.h"

#include "framework/routines/FaixaValorTela.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

// The starting statement returns no rows; it only gives the query something valid until the first
// selection replaces it.
TFormVenAcumulada::TFormVenAcumulada(QWidget* parent)
    : TFormBase(parent), QueryPai(QStringLiteral("select * from nf limit 0")), DsPai(&QueryPai, false)
{
    QueryPai.Name = QStringLiteral("QueryPai");
    QueryPai.DeclararDinheiro(
        {"atendido", "nao_faturado", "faturado", "custo", "lucro", "bonificado", "cancelado", "devolvido", "corte"});
    // The key "pai" is the source name that the declaration gives to the screen and the grid.
    Componentes.Construir(AreaCliente(), DeclaracaoFormVenAcumulada(), {{"pai", &DsPai}});
    setWindowTitle(QStringLiteral("Consultar Nota Fiscal"));

    // TipoMovimento is read when the lookup asks for its values, not now, so a direction set after
    // construction still counts. Whatever is not "S" is passed as "E".
    if (auto* l = Componentes.Controle<QLineEdit>(QStringLiteral("Editpar"))->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{TipoMovimento == QLatin1String("S") ? QStringLiteral("S")
                                                                                          : QStringLiteral("E")}; };
    for (const char* e : {"Editnfnum", "Editpar", "EditOpnfCod"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    for (const char* e : {"EditSerie", "Edit2", "EditContrato"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarMaiuscula();
    Componentes.Controle<QLineEdit>(QStringLiteral("Edit2"))->setText(QStringLiteral("NF"));
    Componentes.Controle<QComboBox>(QStringLiteral("ComboData"))->setCurrentIndex(1); // the invoices' issue day
    Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(true);
    MostrarSegundoValor(Componentes);

    auto* grade = new TGridCustomizado(Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2")));
    grade->TituloBusca = QStringLiteral("Busca de NF");
    grade->MensagemNaoEncontrado = QStringLiteral("NF não encontrada.");
}

TFormVenAcumulada::~TFormVenAcumulada() = default;

void TFormVenAcumulada::FormShow()
{
    TFormBase::FormShow();
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
    // The suffix is added only if absent, so showing the form twice still gives "Consultar Nota
    // Fiscal - Entrada".
    const QString sufixo = TipoMovimento == QLatin1String("E") ? QStringLiteral(" - Entrada") : QStringLiteral(" - Saida");
    if (!windowTitle().contains(sufixo))
        setWindowTitle(windowTitle() + sufixo);
}

void TFormVenAcumulada::FormClose(TCloseAction& Action)
{
    QueryPai.Close();
    TFormBase::FormClose(Action);
}

void TFormVenAcumulada::tbSairClick()
{
    close();
}

// Trimming makes an edit holding only spaces read as empty.
QString TFormVenAcumulada::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

// Gives the position in the combo's item list, or -1 when nothing is selected.
int TFormVenAcumulada::indice(const char* controle) const
{
    return Componentes.Controle<QComboBox>(QLatin1String(controle))->currentIndex();
}


TFiltroVenAcumulada TFormVenAcumulada::Filtro() const
{
    TFiltroVenAcumulada f;
    f.Empresa = Sessao().Empresa;
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    // The number follows the item order in the declaration: 0 "Dt. Lançamento", 1 "Dt. Emissão", 2
    // "Dt. Saída". Reordering the items changes what is asked for.
    f.TipoData = indice("ComboData");
    f.Numero = texto("Editnfnum");
    f.Serie = texto("EditSerie");
    f.Especie = texto("Edit2");
    f.Contrato = texto("EditContrato");
    f.Parceiro = texto("Editpar");
    f.Operacao = texto("EditOpnfCod");
    f.ModoValor = indice("ComboFlagV");
    f.Valor1 = texto("Edit1");
    f.Valor2 = texto("Edit3");
    f.Crescente = Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked();
    return f;
}

void TFormVenAcumulada::ToolButton3Click()
{
    try {
        // One presentation so far ("teste").
        const TTrechoSQL s = SQLVenAcumulada(Filtro());
        QueryPai.Close();
        QueryPai.SetSQL(s.Texto);
        QueryPai.SetParams(s.Valores);
        AbrirDataSet(QueryPai);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
