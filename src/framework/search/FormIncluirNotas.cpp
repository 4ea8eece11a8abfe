/*
 * Runs a dialog that lists a client's outgoing invoices, lets the user mark some, and copies the
 * marked ones into a dataset given by the caller. Two free functions describe the filter and
 * button rows and bind them to the form's handlers and edits. The constructor builds the controls
 * and runs the first search; each later search rebuilds the SELECT from the filters and reopens
 * QueryNF, which the grid shows. Marks live in QueryNF's calculated field "check", so
 * CopiarMarcadas must run while that query is still open. The include and cancel handlers only
 * record the outcome and close.
 */
#include "FormIncluirNotas.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QIntValidator>
#include <QLineEdit>

namespace tavoren {

namespace {

// The date each choice of "Data" filters by.
const char* const ColunasData[] = {"nfdtemi", "nfcadhorario", "nfdtsai"};

// Zero stands for "no number": a null edit, blank text and text that is not an integer all give 0.
int Numero(const QLineEdit* e)
{
    return e ? e->text().trimmed().toInt() : 0;
}

} // namespace

// The order of the three date choices must match ColunasData, because the search uses the group's
// ItemIndex as an index into it. The radio group is bound to no member, so it is looked up by its
// name "RadioGroupData"; renaming it here breaks that lookup.
std::vector<TItem> FiltrosIncluirNotas()
{
    using F = TFormIncluirNotas;
    return {
        Opcoes("RadioGroupData", "", "Data").Colunas(3).Itens({"Dt.Emissão", "Dt.Lançamento", "Dt.Saída"}),
        SeletorData("DTPIni").Em(&F::DTPIni), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
        Check("CheckBoxQualquerData", "", "Qualquer Data").Em(&F::CheckBoxQualquerData), Linha(),
        Edit("EditNumIni", "Nota de").LarguraMaxima(90).Em(&F::EditNumIni),
        Edit("EditNumFim", "até").LarguraMaxima(90).Em(&F::EditNumFim),
        Edit("EditCar", "Carregamento").LarguraMaxima(90).Em(&F::EditCar).ComBotao("bbCar", "...", &F::bbCarClick),
        Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick), Linha(),
    };
}

std::vector<TItem> BotoesIncluirNotas()
{
    using F = TFormIncluirNotas;
    return {
        Linha(),
        Espaco().Colunas(6),
        Comando("bbIncluirItem", "&Incluir").AoClicar(&F::bbIncluirItemClick),
        Comando("bbCancelar", "&Cancelar").AoClicar(&F::bbCancelarClick),
    };
}

TFormIncluirNotas::TFormIncluirNotas(const TDeclaracaoTela& Declaracao, const QString& Titulo,
                                     const QStringList& Listadas, int Cliente, TRegraNotas Regra, QWidget* parent)
    : TFormBase(parent), DsNF(&QueryNF, false), m_notas(Listadas), m_cliente(Cliente), m_regra(Regra)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    // One character is enough: a marked row holds "X", the value CopiarMarcadas tests.
    QueryNF.SetFieldDefs({TFieldDef("check").InternalCalc(TFieldType::ftString, 1)});
    // Set as a handler because every search reopens the query, and the formats have to be applied
    // each time.
    QueryNF.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // EAbort stops an insert before it starts, so the list holds only rows the SELECT returned.
    QueryNF.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // The edits, date pickers and grid used below exist only after this call.
    Componentes.Construir(AreaCliente(), Declaracao, {{"nf", &DsNF}});
    setWindowTitle(Titulo);
    for (QLineEdit* e : {EditNumIni, EditNumFim, EditCar})
        e->setValidator(new QIntValidator(0, 999999999, e));
    const QDate hoje = QDate::currentDate();
    DTPIni->setDate(hoje);
    DTPFim->setDate(hoje);
    DBGridNFIncluir->SetReadOnly(true);
    m_grade = new TGridCustomizado(DBGridNFIncluir);
    m_grade->DefinirColunaMarcacao(DBGridNFIncluir->Columns(0));
    // The invoices already listed on the document in green.
    DBGridNFIncluir->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                               TColumn& coluna, bool selecionada) {
        // Painting visits rows other than the current one, so the flag is read by row number and
        // not from the current record.
        const bool ja = QueryNF.RecordValue(linha, QueryNF[u"jaselecionada"].Index()).toString() == QLatin1String("S");
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, ja ? QColor(0, 128, 0) : QColor());
    };
    // Opening shows the client and searches at once.
    TQuery cliente(QStringLiteral("Select parcod,pardes,parfan From par where parcod = :0"));
    cliente.Open(m_cliente);
    EditCliCod->setText(cliente[u"parcod"].AsString());
    EditCliDes->setText(cliente[u"pardes"].AsString());
    EditCliFan->setText(cliente[u"parfan"].AsString());
    bbSelecionarClick();
}

void TFormIncluirNotas::bbSelecionarClick()
{
    // One value at a time: the markers must appear in the order of their values.
    QVariantList valores;
    // Stores the value and returns the marker of its position: with two listed notes and client 7,
    // the notes become :0 and :1 and the client :2. Call it in separate statements, since the
    // evaluation order of two calls inside one expression is not guaranteed.
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    QStringList ja;
    // An empty list becomes the single code 0, because "in ()" is not valid SQL.
    for (const QString& n : m_notas.isEmpty() ? QStringList{QStringLiteral("0")} : m_notas)
        ja << marcador(n.toInt());
    QString sql = QStringLiteral("select nfcod, nfnum, nfserie, nfdtemi, nfparcod, pardes, nfempparcod, nfvl, "
                                 "nfe_infprot_nprot, nfechave, case when nfcod in (");
    sql += ja.join(u',');
    sql += QStringLiteral(") then 'S' else 'N' end as jaselecionada from nf join opnf on opnfcod = nfopnfcod join par "
                          "on parcod = nfparcod and nfparcod = ");
    sql += marcador(m_cliente);
    // A negative OrdemServico adds no condition. With 12, notes without an order or with order 12
    // pass; with 0, the value compared is -1, which leaves the notes without an order.
    if (m_regra.OrdemServico >= 0) {
        sql += QStringLiteral(" and (nfservcod is null or nfservcod = ");
        sql += marcador(m_regra.OrdemServico > 0 ? m_regra.OrdemServico : -1);
        sql += u')';
    }
    // A left join keeps notes that have no nfe row. They can appear only when Gerencial is set,
    // since the other case requires a filled nfe_infprot_nprot.
    sql += QStringLiteral(" left join nfe on nfenfcod = nfcod where ");
    sql += m_regra.Gerencial ? QStringLiteral("opnfsta in ('G')") : QStringLiteral("opnfsta in ('GC','C')");
    sql += QStringLiteral(" and nfempparcod = ");
    sql += marcador(Sessao().Empresa);
    sql += QStringLiteral(" and opnfnat = 'S' and nftipoemissao = 'P'");
    if (!m_regra.Gerencial)
        sql += QStringLiteral(" and coalesce(trim(nfe_infprot_nprot), '') <> '' and coalesce(trim(nfe_infinut_nprot), "
                              "'') = '' and coalesce(trim(nfe_infdeneg_nprot), '') = ''");
    // Without coalesce, a null nfsta would make the comparison null and drop the note.
    sql += QStringLiteral(" and coalesce(nfsta, '') <> 'EX'");
    if (!CheckBoxQualquerData->isChecked()) {
        // The clamp keeps the index inside ColunasData even when no choice is selected (-1 becomes
        // 0).
        const int escolha = qBound(0, Componentes.Controle<QWidget>(QStringLiteral("RadioGroupData"))
                                          ->property("ItemIndex")
                                          .toInt(),
                                   2);
        // The cast drops any time of day, so a note stamped in the afternoon of the final date
        // still falls inside the range.
        sql += QStringLiteral(" and cast(%1 as date) between ").arg(QLatin1String(ColunasData[escolha]));
        sql += marcador(DTPIni->date());
        sql += QStringLiteral(" and ");
        sql += marcador(DTPFim->date());
    }
    // Each end of the number range is optional by itself; blank or 0 leaves it open.
    if (Numero(EditNumIni) > 0) {
        sql += QStringLiteral(" and nfnum >= ");
        sql += marcador(Numero(EditNumIni));
    }
    if (Numero(EditNumFim) > 0) {
        sql += QStringLiteral(" and nfnum <= ");
        sql += marcador(Numero(EditNumFim));
    }
    // Tested by text, unlike the note numbers: a typed 0 does filter by nfcarcod = 0.
    if (!EditCar->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" and nfcarcod = ");
        sql += marcador(Numero(EditCar));
    }
    sql += QStringLiteral(" order by nfnum");
    QueryNF.Close();
    QueryNF.SetSQL(sql);
    QueryNF.Open(valores);
    DBGridNFIncluir->setFocus();
}

// Appends to Destino each marked note whose code is not yet listed. Destino must be open for
// inserting and have fields with the ten names copied below.
void TFormIncluirNotas::CopiarMarcadas(TDataSet& Destino, const std::function<void(TDataSet& Nota)>& AoCopiar)
{
    // A local copy that grows with each copied note, so a code returned on two rows is appended
    // once. m_notas stays as it was, so a second call would append the same notes again. Codes are
    // compared as text.
    QStringList listadas = m_notas;
    TControlesDesligados guarda(QueryNF);
    QueryNF.VisitarRegistros([&](bool) {
        if (QueryNF[u"check"].AsString() != u"X" || listadas.contains(QueryNF[u"nfcod"].AsString()))
            return;
        Destino.Append();
        for (const char16_t* campo : {u"nfcod", u"nfnum", u"nfserie", u"nfdtemi", u"nfparcod", u"pardes",
                                      u"nfempparcod", u"nfvl", u"nfe_infprot_nprot", u"nfechave"})
            Destino[campo].SetValue(QueryNF[campo].Value());
        Destino.Post();
        listadas << QueryNF[u"nfcod"].AsString();
        // Called after the post, with QueryNF still on the source row, so the callback can read
        // columns that were not copied.
        if (AoCopiar)
            AoCopiar(QueryNF);
    });
}

void TFormIncluirNotas::bbCarClick()
{
    // The chosen row's first column, carcod, goes into EditCar. The list is not searched again
    // here; the new value counts at the next bbSelecionarClick. The cast lets the numeric code be
    // matched by the LIKE pattern.
    MostrarPesquisaControles({EditCar}, {},
                             TConsultaBusca(QStringLiteral(
                                 "select carcod as Código, carempparcod as Empresa, carnum as Número, pardes as "
                                 "Motorista from car left join par on parcod = carparcod where exists (select 1 from nf "
                                 "where nfcarcod = carcod) and cast(carcod as varchar(10)) like :0 order by carcod desc")),
                             false, true, true);
}

// Copies nothing itself: it sets m_incluir and the modal result before closing.
void TFormIncluirNotas::bbIncluirItemClick()
{
    m_incluir = true;
    SetModalResult(mrOk);
    close();
}

void TFormIncluirNotas::bbCancelarClick()
{
    m_incluir = false;
    SetModalResult(mrCancel);
    close();
}

void TFormIncluirNotas::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Clearing the key and returning keeps Escape from the base class, even when the user
        // answers no and the dialog stays open.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            bbCancelarClick();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
