/*
 * Keeps the movements of a representative's account, split between a model with the record's rules
 * and a form that handles the entry date. The date picker isn't bound to the dataset, so the form
 * copies the stored date into it on scroll, resets it for a new record and lends it to the model
 * through DataLancamento. On saving, AntesGravar pulls the date through that callback, checks the
 * value and stamps user and time. The callback must therefore be set before the first save, which
 * the form's constructor does.
 */
#include "UnFormRCAMv.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QPlainTextEdit>

namespace tavoren {

// Both statements return the same columns; the search adds a filter and stops at the 200 highest
// codes. The code is cast to text so that "like" can match part of it: with "12%" it finds 12, 120
// and 1205. par is joined twice, as company and as representative, and both are inner joins, so a
// movement lacking either one isn't listed.
TDMRCAMv::TDMRCAMv(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("rcamv"),
                         .ChaveUnica = {QStringLiteral("rcamvcod")},
                         .Sequencia = QStringLiteral("rcamv_rcamvcod_seq"),
                         .CampoChave = QStringLiteral("rcamvcod"),
                         .CampoDescricao = QStringLiteral("rcamvcod"),
                         .Substantivo = QStringLiteral("a Movimentação "),
                         .SQLListagem = QStringLiteral(
                             "select rcamvcod,rcamvvalor,rcamvsta,rcamvdtlanc        ,rcamvrcaparcod as RCA,r.pardes as "
                             "Rca_Descricao        ,rcamvempparcod as Empresa,e.pardes as Empresa_Descricao from rcamv "
                             "     join par e on e.parcod = rcamvempparcod      join par r on r.parcod = rcamvrcaparcod "
                             "order by rcamvcod desc"),
                         .SQLBusca = QStringLiteral(
                             "select rcamvcod,rcamvvalor,rcamvsta,rcamvdtlanc        ,rcamvrcaparcod as RCA,r.pardes as "
                             "Rca_Descricao        ,rcamvempparcod as Empresa,e.pardes as Empresa_Descricao from rcamv "
                             "     join par e on e.parcod = rcamvempparcod      join par r on r.parcod = rcamvrcaparcod "
                             "where cast(rcamvcod as varchar(20)) like :0 order by rcamvcod desc limit 200"),
                         .TituloListagem = QStringLiteral("Movimentação de RCA"),
                         .CampoFoco = QStringLiteral("rcamvempparcod")})
{
}

// A new movement starts as a debit; "D" must stay one of the values declared for DBRadioNatureza.
void TDMRCAMv::AoNovoRegistro(TDataSet& d)
{
    d[u"rcamvsta"].SetAsString(QStringLiteral("A"));
    d[u"rcamvnatureza"].SetAsString(QStringLiteral("D"));
}

void TDMRCAMv::AntesGravar(TDataSet& d)
{
    // An empty std::function would throw when called, so without a callback the record keeps the
    // date it has.
    if (DataLancamento)
        d[u"rcamvdtlanc"].SetAsDate(DataLancamento());
    // Null is tested apart from zero and negative amounts; 0 and -5 are refused, 0.01 passes. The
    // direction is held in rcamvnatureza, never in the sign.
    if (d[u"rcamvvalor"].IsNull() || d[u"rcamvvalor"].AsFloat() <= 0)
        throw TExcecaoDataSet(QString::fromUtf8(kValorMaiorQueZero), &d[u"rcamvvalor"]);
    const QDateTime agora = ObterDataHoraServidor();
    // Creation stamps are written on insert only, so a later edit leaves them intact and fills the
    // alteration pair.
    if (d.State() == TDataSetState::dsInsert) {
        d[u"rcamvcadusuparcod"].SetValue(Sessao().Usuario);
        d[u"rcamvcadhorario"].SetAsDateTime(agora);
    } else {
        d[u"rcamvaltusuparcod"].SetValue(Sessao().Usuario);
        d[u"rcamvalthorario"].SetAsDateTime(agora);
    }
}

const TDeclaracaoTela& DeclaracaoFormRCAMv()
{
    using namespace Lookups;
    // DTPDtLanc is declared without a field, unlike its neighbours, which is why the form has to
    // keep it in step with rcamvdtlanc.
    static const TDeclaracaoTela t{
        Tela("FormRCAMv", "Manutenção de Movimentações de RCA").Dimensoes(640, 420),
        Campo("DBEditEmpresa", "rcamvempparcod", "Empresa").LarguraMaxima(80).Obrigatorio()
            .Lookup(Empresa, "sbEmpresa", {{"EditEmpresaDes", 3}}),
        Linha(),
        Campo("DBEditRCA", "rcamvrcaparcod", "RCA").LarguraMaxima(80).Obrigatorio().TituloCampo("Rca")
            .Lookup(VendedorQualquer, "sbRCA", {{"EditRCADes", 3}}),
        Linha(),
        Campo("DBEditValor", "rcamvvalor", "Valor").LarguraMaxima(120).Tamanho(9).Dinheiro().Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }),
        Rotulo("LabelDtLanc", "Dt. Lanc."),
        SeletorData("DTPDtLanc"),
        Check("DBCheckAtiva", "rcamvsta", "Ativa"),
        Linha(),
        Opcoes("DBRadioNatureza", "rcamvnatureza", "Natureza").Itens({"Crédito", "Débito"}, {"C", "D"}).ColunasItens(2)
            .Colunas(3),
        Linha(),
        Memo("MemoHistorico", "rcamvhistorico", "Histórico").Colunas(4).TextoLongo(),
        Dado("rcamvcod").TituloCampo("Código"), Dado("rcamvdtlanc").TituloCampo("Dt.Lanc."),
        Dado("rcamvcadusuparcod"), Dado("rcamvcadhorario"), Dado("rcamvaltusuparcod"), Dado("rcamvalthorario"),
        Esticar(),
    };
    return t;
}

TFormRCAMv::TFormRCAMv(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormRCAMv(), QStringLiteral("MOVIMENTAÇÕES DE RCA[v15.05.15.02]"), parent)
{
    // The base constructor has already built the components, so the picker can be found by name;
    // the name must match the declaration, as the result is used unchecked.
    DTPDtLanc = findChild<QDateEdit*>(QStringLiteral("DTPDtLanc"));
    DTPDtLanc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPDtLanc->setDate(ObterDataHoraServidor().date());
    auto* modelo = CriarModelo<TDMRCAMv>();
    modelo->DataLancamento = [this] { return DTPDtLanc->date(); };
}

// The scroll handler skips a record with no date, so without this reset a new movement would open
// with the date of the one shown before.
void TFormRCAMv::tbNovoClick()
{
    TFormBaseCadastro::tbNovoClick();
    DTPDtLanc->setDate(ObterDataHoraServidor().date());
}

void TFormRCAMv::QueryCadastroAfterScroll(TDataSet& d)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(d);
    // Active and IsEmpty come first so that no field is read without a current record.
    if (d.Active() && !d.IsEmpty() && d[u"rcamvcod"].AsInteger() > 0 && !d[u"rcamvdtlanc"].IsNull())
        DTPDtLanc->setDate(d[u"rcamvdtlanc"].AsDate());
}

// The picker and the two lookup buttons follow the edit state here; a button that isn't found is
// skipped.
void TFormRCAMv::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    const bool editando = QueryCadastro.IsEditing();
    DTPDtLanc->setEnabled(editando);
    for (const char* b : {"sbEmpresa", "sbRCA"})
        if (auto* w = findChild<QAbstractButton*>(QLatin1String(b)))
            w->setEnabled(editando);
}

} // namespace tavoren
