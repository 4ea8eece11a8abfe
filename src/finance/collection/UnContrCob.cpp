/*
 * Lists invoices under a set of filters and writes one contract number on the ticked ones.
 * SelecionarNotas turns the controls into a TFiltroContratoNotas, SQLNotasContrato turns that into
 * bound SQL, and QueryNF holds the result for the grid. Ticks are kept as 'X' in the query's
 * "check" column, which the totals bar, the count in tbGravarClick and GravarContrato all depend
 * on. Saving needs an open list, at least one tick, a contract code and a confirmation, in that
 * order; a successful save then runs the selection again.
 */
#include "UnContrCob.h"

#include "UnTitulosCobranca.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {

namespace {

// The text ends inside the join's ON clause with no WHERE, so every filter added later must start
// with " and ". As the join is an inner one, conditions placed there restrict the rows just as a
// WHERE would. Each row starts with a blank "check", meaning not ticked.
const char* const kCabeca =
    "select cast(' ' as char(1)) as check,nfempparcod,nfnum,nfserie,nfparcod,nfsta,nfdemi,nfdsai,nfdlan,nfhlan,"
    "nfopnfcod, cast((select pardes from par where parcod = nfparcod)as varchar(254)) as pardes,nfvc,nfbcicms,nfvicms,"
    "nfbcicmssub,nfvicmssub,nfvp,nfvf,nfvs,nfvodesp,nfvipi,nfvisento,nfvoutros,nftf,nfpesob,nfpesol,nfvol,"
    "nffunparcod,nfqtdediasp,nfvodesc,opnftopnfcod,nfpvcarcod,nf_numcontrato from nf join opnf on opnfnat=:0 and "
    "nfopnfcod=opnfcod and (opnftopnfcod <> 'AJ')  ";

// Indexed by TipoData, so the order must match the items of ComboData.
const char* const kColunasData[] = {"nfdlan", "nfdemi", "nfdsai"};
// Indexed by Ordem, following ComboBox1. Each entry sorts by a single column, which lets " desc "
// be appended to reverse the whole order.
const char* const kOrdens[] = {" order by nfdlan ", " order by nfdemi ", " order by nfdsai ", " order by nfparcod ",
                               " order by nfpvcarcod "};

// A group without the property yields an invalid variant, which toInt turns into 0, the first
// option.
int Escolha(const QGroupBox* g) { return g->property("ItemIndex").toInt(); }

QString Dinheiro(double v) { return FormatFloat(QString::fromLatin1(kFormatoDinheiro), v); }

} // namespace

TTrechoSQL SQLNotasContrato(const TFiltroContratoNotas& f)
{
    // Each fragment numbers its own parameters from :0, whatever was added before it.
    TTrechoSQL s(QString::fromLatin1(kCabeca), {f.Natureza});
    if (!f.Especie.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and opnfesp = :0 "), {f.Especie});
    // Tests whether a number was given, not whether it is nonzero: a filter holding 0 still adds
    // the condition.
    if (f.Numero)
        s += TTrechoSQL(QStringLiteral(" and nfnum = :0"), {*f.Numero});
    if (!f.Serie.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and nfserie = :0"), {f.Serie});
    if (f.Parceiro)
        s += TTrechoSQL(QStringLiteral(" and nfparcod = :0"), {*f.Parceiro});
    s += f.Excluidas ? QStringLiteral(" and nfsta='EX' ") : QStringLiteral(" and nfsta<>'EX' ");
    // The cast drops any time of day, so notes from the whole last day are included; both ends
    // count. Only the column name is pasted into the text, and it comes from the fixed table: a
    // TipoData of -1, a combo with nothing selected, is bounded to 0 and uses nfdlan.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and (Cast(%1 as date) between :0 and :1) ")
                            .arg(QLatin1String(kColunasData[qBound(0, f.TipoData, 2)])),
                        {f.Inicio, f.Fim});
    if (f.Carregamento)
        s += TTrechoSQL(QStringLiteral(" and nfpvcarcod = :0"), {*f.Carregamento});
    if (f.Operacao)
        s += TTrechoSQL(QStringLiteral(" and nfopnfcod = :0"), {*f.Operacao});
    const bool entre = f.FlagValor == 2;
    // A blank first value means no value filter, except in the between mode, where either value is
    // enough. A null nfvc counts as 0: with FlagValor 1 and "100" the condition is "< 100", and a
    // note without a value is listed.
    if (!f.Valor1.trimmed().isEmpty() || (entre && !f.Valor2.trimmed().isEmpty())) {
        const QString valor = QStringLiteral(" and cast(case when nfvc is null then 0 else nfvc end as numeric(14,4))");
        const double v1 = ConverterTextoNumero(f.Valor1), v2 = ConverterTextoNumero(f.Valor2);
        if (entre)
            s += TTrechoSQL(valor + QStringLiteral(" between :0 and :1"), {v1, v2});
        else
            s += TTrechoSQL(valor + (f.FlagValor == 1 ? QStringLiteral("< :0") : QStringLiteral(">= :0")), {v1});
    }
    // Any other value, such as 0, adds nothing and lists notes with and without a contract.
    if (f.Situacao == 1)
        s += QStringLiteral(" and nf_numcontrato is not null ");
    else if (f.Situacao == 2)
        s += QStringLiteral(" and nf_numcontrato is null ");
    s += QLatin1String(kOrdens[qBound(0, f.Ordem, 4)]);
    if (!f.Crescente)
        s += QStringLiteral(" desc ");
    return s;
}

TFormContrCob::TFormContrCob(QWidget* parent) : TFormBase(parent), DsNF(&QueryNF, false)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    // The ticks live in the list only; the contract is written by GravarContrato.
    QueryNF.SetCachedUpdates(true);
    // Abort cancels the insert, so the list can hold only rows that the query returned.
    QueryNF.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryNF.DeclararDinheiro({QStringLiteral("nfvc")});
    Componentes.Construir(AreaCliente(), DeclaracaoFormContrCob(), {{"nf", &DsNF}});
    DBGrid2->SetReadOnly(true);
    m_marcas = new TGridCustomizado(DBGrid2);
    m_marcas->DefinirColunaMarcacao(DBGrid2->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    m_marcas->AoTotalizar = [this](const TCatalogoCampo&) { mostrarTotais(); };
    m_marcas->AdicionarTotal(QStringLiteral("nfnum"), 1);
    m_marcas->AdicionarTotal(QStringLiteral("nfvc"), 0);
    // Lets through backspace (8), Enter (13) and digits; a null character swallows the key. Text
    // pasted from the context menu is not typed, so SelecionarNotas still checks it.
    for (QLineEdit* e : {Editnfnum, EditCarCod})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
            if (k != QChar(8) && k != QChar(13) && !k.isDigit())
                k = QChar();
        };
    // The partners offered follow the nature: suppliers with products for incoming invoices, clients for outgoing.
    if (auto* lookup = Editpar->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [this] { return QVariantList{Natureza}; };
    // Option buttons are found by group name and index, as in "RGEx_0", so renaming a group in the
    // declaration must keep this pattern.
    const auto opcao = [this](QGroupBox* g, int i) {
        return g->findChild<QRadioButton*>(g->objectName() + u'_' + QString::number(i));
    };
    opcao(RGEx, 0)->setChecked(true);
    opcao(rdNatureza, 0)->setChecked(true);
    // Connected after the initial choice, so that choice does not run rdNaturezaClick. Switching
    // options toggles two buttons, one off and one on; testing marcado runs the handler once.
    for (int i = 0; i < 2; ++i)
        connect(opcao(rdNatureza, i), &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                rdNaturezaClick();
        });
    Edit2->setText(QStringLiteral("NF"));
    CheckBox1->setChecked(true);
    ComboFlagVChange();
    // Panels 0 and 2 are fixed captions; mostrarTotais rewrites 1 and 3.
    for (int i = 0; i < 4; ++i)
        StatusBarNotas->DefinirTextoPainel(
            i, QStringList{QStringLiteral("Qtde de Notas:"), QStringLiteral("0"), QStringLiteral("Valor Total:"),
                           QStringLiteral("0,00")}[i]);
    Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))->setEnabled(false);
}

void TFormContrCob::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    // Later shows return above, so dates the user has changed are not reset and the title suffix
    // is not appended twice.
    m_mostrada = true;
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    setWindowTitle(windowTitle() + (Natureza == QLatin1String("S") ? QStringLiteral(" - Saída")
                                                                    : QStringLiteral(" - Entrada")));
}

void TFormContrCob::rdNaturezaClick()
{
    // The partner is cleared because its lookup offers different partners for each nature.
    Natureza = Escolha(rdNatureza) == 1 ? QStringLiteral("S") : QStringLiteral("E");
    Editpar->clear();
    EditparDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditparDes"));
    EditparDes->clear();
}

void TFormContrCob::ComboFlagVChange()
{
    const bool entre = ComboFlagV->currentIndex() == 2;
    Edit3->setVisible(entre);
    Componentes.Controle<QWidget>(QStringLiteral("LabelE"))->setVisible(entre);
}

// Leaves Numero, Parceiro, Carregamento and Operacao unset, since reading them can fail;
// SelecionarNotas fills them in.
TFiltroContratoNotas TFormContrCob::Filtro() const
{
    TFiltroContratoNotas f;
    f.Natureza = Natureza;
    f.Especie = Edit2->text().trimmed();
    f.Serie = EditSerie->text().trimmed();
    f.Excluidas = Escolha(RGEx) == 1;
    f.QualquerData = CheckQData->isChecked();
    f.TipoData = ComboData->currentIndex();
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    f.FlagValor = ComboFlagV->currentIndex();
    f.Valor1 = Edit1->text();
    f.Valor2 = Edit3->text();
    f.Situacao = ComboSit->currentIndex();
    f.Ordem = ComboBox1->currentIndex();
    f.Crescente = CheckBox1->isChecked();
    return f;
}

bool TFormContrCob::SelecionarNotas()
{
    TFiltroContratoNotas f = Filtro();
    // Each row ties an edit to the field of f it fills, so f must be declared first. The first
    // invalid code stops the selection before the query is touched, leaving the current list in
    // place.
    const struct {
        QLineEdit* Edit;
        std::optional<int>* Codigo;
        const char* Nome;
    } codigos[] = {{Editnfnum, &f.Numero, "Número"},
                   {Editpar, &f.Parceiro, "Parceiro"},
                   {EditCarCod, &f.Carregamento, "Carregamento"},
                   {EditOpnfCod, &f.Operacao, "Operação de NF"}};
    for (const auto& c : codigos)
        if (!LerCodigoFiltro(c.Edit, *c.Codigo)) {
            MostrarMensagem(QStringLiteral("O filtro \"%1\" aceita apenas números.").arg(QString::fromUtf8(c.Nome)),
                            tmAdvertencia);
            c.Edit->setFocus();
            return false;
        }
    ReabrirDataSet(QueryNF, SQLNotasContrato(f));
    DBGrid2->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))->setEnabled(!QueryNF.IsEmpty());
    return true;
}

void TFormContrCob::mostrarTotais()
{
    const TCatalogoCampo totais = m_marcas->Catalogo();
    const bool aberta = QueryNF.Active();
    StatusBarNotas->DefinirTextoPainel(1, QString::number(aberta ? int(totais.ObterTotal(QStringLiteral("nfnum"))) : 0));
    StatusBarNotas->DefinirTextoPainel(3, Dinheiro(aberta ? totais.ObterTotal(QStringLiteral("nfvc")) : 0));
}

void TFormContrCob::tbSelecionarClick()
{
    try {
        SelecionarNotas();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

bool TFormContrCob::GravarContrato(const QString& Contrato)
{
    // Keys are gathered before the transaction opens, in the order of the update's parameters:
    // contract as :0, then company, number, serie and partner as :1 to :4.
    QList<QVariantList> notas;
    QueryNF.VisitarRegistros([&](bool) {
        if (QueryNF[u"check"].AsString() == QLatin1String("X"))
            notas.append({Contrato, QueryNF[u"nfempparcod"].Value(), QueryNF[u"nfnum"].Value(),
                          QueryNF[u"nfserie"].Value(), QueryNF[u"nfparcod"].Value()});
    });
    try {
        // One transaction covers all the notes, so a failure on the third also undoes the first
        // two.
        TControleTransacao::Executar(this, [&] {
            for (const QVariantList& n : notas)
                ExecutarComando(QStringLiteral("update nf set nf_numcontrato = :0 where nfempparcod = :1 and nfnum = "
                                               ":2 and nfserie = :3 and nfparcod = :4"),
                                n);
        });
    } catch (const std::exception& e) {
        // Nothing was written: the list stays as it was, ticks kept.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    return true;
}

void TFormContrCob::tbGravarClick()
{
    if (!QueryNF.Active())
        return;
    // Posts a tick still being edited, so that the count and GravarContrato both see it.
    if (QueryNF.IsEditing())
        QueryNF.Post();
    int marcadas = 0;
    QueryNF.VisitarRegistros([&](bool) {
        if (QueryNF[u"check"].AsString() == QLatin1String("X"))
            ++marcadas;
    });
    if (marcadas == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos uma Nota Fiscal."), tmInformacao);
        return;
    }
    const QString contrato = EditContrato->text().trimmed();
    if (contrato.isEmpty()) {
        MostrarMensagem(QStringLiteral("Insira o código do contrato."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de notas fiscais a contratar: %1. Deseja Prosseguir?").arg(marcadas),
                        tmConfirmacao) != mrYes)
        return;
    // Reselecting brings every row back with a blank "check". With the filter for notes without a
    // contract, those just written leave the list.
    if (GravarContrato(contrato))
        tbSelecionarClick();
}

void TFormContrCob::tbSairClick() { close(); }

} // namespace tavoren
