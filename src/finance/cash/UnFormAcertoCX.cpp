/*
 * Runs the cash adjustment as a switch between two states, idle and editing, kept in m_editando.
 * bbNovoClick loads the summary and the documents behind it and enters editing; the marks and
 * reserves then change only in the cached summary. Acertar copies the marked rows into a
 * TAcertoCaixa, has it verified, shows the notices and hands it over to be written. Success
 * returns to idle and drops the data, while a refusal leaves everything on screen to be corrected.
 */
#include "UnFormAcertoCX.h"

#include "finance/services/UnAcertoCaixa.h"
#include "framework/data/DadosTela.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/UnGridCustomizado.h"

namespace tavoren {

namespace {

// Takes the desk as :0 and the adjustment date as :1. The cast to date lets in titles launched at
// any hour of that day. The left joins keep titles without a debtor or a responsible person.
const char* const kSQLDocumentos =
    "select d.docempparcod, cast(d.docdlan as date) as docdlan, d.doccod, d.docdemi, d.docdvenc, d.docv, "
    "       d.docdevparcod, p.parfan, d.doctccod, t.tcdes, t.tctdoc, d.doc_notafiscal, d.docnum, d.docbancod, "
    "       d.docag, d.doccc, d.docnn, d.doctipo, d.docdonousuparcod, r.pardes as responsavel "
    "  from doc d join tc t on t.tccod = d.doctccod "
    "  left join par p on p.parcod = d.docdevparcod left join par r on r.parcod = d.docdonousuparcod "
    " where d.docsta = 'LA' and d.docdonocxcod = :0 and cast(d.docdlan as date) <= :1 "
    " order by d.docdlan, d.doccod";

// Going through text with four decimals removes binary residue: 0.1 + 0.2 held as
// 0.30000000000000004 becomes "0.3000", so a reserve equal to the value isn't refused as larger.
// Text that can't be parsed counts as zero.
TDecimal Decimal(const TField& Campo)
{
    return TDecimal::DeTexto(QString::number(Campo.AsFloat(), 'f', 4)).value_or(TDecimal());
}

} // namespace

TFormAcertoCX::TFormAcertoCX(QWidget* parent)
    : TFormBase(parent), DsResumo(&QueryResumo, true), DsDocumentos(&QueryDocumentos, false)
{
    QueryResumo.Name = QStringLiteral("QueryResumo");
    // The marks and the reserve live in memory only: the adjustment is written by the service.
    QueryResumo.SetCachedUpdates(true);
    // Rows come only from the query; the clerk can change them but not add or remove any.
    QueryResumo.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryResumo.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryResumo.DeclararDinheiro({"docv", "vlgaveta", "vlliq"});
    QueryResumo.SetSQL(SQLResumoAcerto());
    // Runs before an edited row is accepted. Abort() leaves the row unposted, and the net value is
    // set only once both checks pass: 500 in the drawer with a reserve of 120 gives 380, and a
    // reserve of 500 is still allowed and gives 0.
    QueryResumo.BeforePost = [](TDataSet& d) {
        const TDecimal reserva = Decimal(d[u"vlgaveta"]), valor = Decimal(d[u"docv"]);
        if (reserva < TDecimal()) {
            MostrarMensagem(QStringLiteral("O valor deixado na gaveta deve ser maior ou igual a zero."), tmAdvertencia);
            Abort();
        }
        if (reserva > valor) {
            MostrarMensagem(QStringLiteral("O valor deixado na gaveta deve ser menor ou igual que o valor que está na "
                                           "gaveta."),
                            tmAdvertencia);
            Abort();
        }
        d[u"vlliq"].SetAsFloat((valor - reserva).Texto().toDouble());
    };
    QueryResumo.AfterScroll = [this](TDataSet&) { aoRolarResumo(); };
    QueryDocumentos.Name = QStringLiteral("QueryDocumentos");
    QueryDocumentos.SetSQL(QString::fromLatin1(kSQLDocumentos));
    QueryDocumentos.DeclararDinheiro({"docv"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormAcertoCX(),
                          {{"resumo", &DsResumo}, {"documentos", &DsDocumentos}});
    // Only the mark and the reserve can be typed in. aoRolarResumo then narrows the reserve
    // further, row by row.
    for (int i = 0; i < DBGridResumo->ColumnCount(); ++i)
        DBGridResumo->Columns(i)->SetReadOnly(DBGridResumo->Columns(i)->FieldName != QLatin1String("marca")
                                              && DBGridResumo->Columns(i)->FieldName != QLatin1String("vlgaveta"));
    DBGridDocumentos->SetReadOnly(true);
    // Takes the first column as the mark, so "marca" must stay first in the declared grid.
    m_marcas = new TGridCustomizado(DBGridResumo);
    m_marcas->DefinirColunaMarcacao(DBGridResumo->Columns(0));
    // What the marked rows sum, as they are marked and as their rows change.
    (new TTotalColuna(PanelTotal, QueryResumo, QStringLiteral("docv"), QStringLiteral("Total: ")))
        ->DefinirMarca(QStringLiteral("marca"));
    mudarEstado(false);
}

void TFormAcertoCX::FormShow()
{
    TFormBase::FormShow();
    const QDate hoje = ObterDataHoraServidor().date();
    DTPConciliacao->setDate(hoje);
    DTPAcerto->setDate(hoje);
    PrepararTela(this);
}

void TFormAcertoCX::mudarEstado(bool Editando)
{
    m_editando = Editando;
    bbNovo->setEnabled(!Editando);
    bbAcertar->setEnabled(Editando);
    Componentes.Habilitar(QStringLiteral("ocioso"), !Editando);
    if (Editando)
        return;
    QueryResumo.Close();
    QueryDocumentos.Close();
    // Going idle clears the text fields but keeps the destination desk and its companion fields,
    // found by their name prefix. The editor inside a date field is also a QLineEdit, with a
    // QAbstractSpinBox as its parent; it is skipped so the two dates survive.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != EditCxDestino && !e->objectName().startsWith(QLatin1String("EditCxDestino"))
            && e->parentWidget() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            e->clear();
}

void TFormAcertoCX::aoRolarResumo()
{
    if (!QueryResumo.Active() || QueryResumo.IsEmpty())
        return;
    // Only the money row, type "CX", accepts a reserve, so the column's read-only flag is set
    // again at each change of row.
    const bool dinheiro = QueryResumo[u"tipo"].AsString().trimmed() == QLatin1String("CX");
    for (int i = 0; i < DBGridResumo->ColumnCount(); ++i)
        if (DBGridResumo->Columns(i)->FieldName == QLatin1String("vlgaveta"))
            DBGridResumo->Columns(i)->SetReadOnly(!dinheiro);
    // The documents follow the summary: only those of the current row's collection type are shown.
    if (QueryDocumentos.Active()) {
        QueryDocumentos.SetFilter(QStringLiteral("doctccod = %1").arg(QueryResumo[u"tccod"].AsInteger()));
        QueryDocumentos.SetFiltered(true);
    }
}

void TFormAcertoCX::bbNovoClick()
{
    // toInt() gives 0 for empty or non-numeric text, so both are refused together with zero and
    // negative codes.
    const int caixa = EditCxCod->text().trimmed().toInt();
    if (caixa <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o caixa a ser acertado."), tmAdvertencia);
        return;
    }
    const QDate data = DTPAcerto->date();
    QueryResumo.Close();
    QueryResumo.SetParams(QVariantList{data, caixa, data.addDays(1), caixa});
    QueryDocumentos.Close();
    // A filter left by the previous adjustment would hide documents of the new one until the first
    // scroll.
    QueryDocumentos.SetFiltered(false);
    QueryDocumentos.SetParams(QVariantList{caixa, data});
    // The documents open first so that a scroll of the summary finds them active and can filter
    // them. The explicit call below covers the first row in any case, and editing starts only
    // after both have opened.
    AbrirDataSet(QueryDocumentos);
    AbrirDataSet(QueryResumo);
    aoRolarResumo();
    mudarEstado(true);
    DBGridResumo->setFocus();
}

bool TFormAcertoCX::Acertar()
{
    if (!m_editando)
        return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja acertar caixa?"), tmConfirmacao) != mrYes)
        return false;
    try {
        // Without this post, a mark or reserve still being edited might not be counted. If
        // BeforePost refuses the row, its abort ends in the EAbort handler below, with the message
        // already shown.
        if (QueryResumo.IsEditing())
            QueryResumo.Post();
        if (QWidget* foco = focusWidget())
            Componentes.ValidarCodigoExistente(foco);
        TAcertoCaixa a;
        a.Empresa = Sessao().Empresa;
        a.Usuario = Sessao().Usuario;
        a.Caixa = EditCxCod->text().trimmed().toInt();
        a.CaixaDestino = EditCxDestino->text().trimmed().toInt();
        a.DataAcerto = DTPAcerto->date();
        a.Conciliacao = DTPConciliacao->date();
        a.Momento = ObterDataHoraServidor();
        // Reads by row number without moving the current record, so the grid and the document
        // filter stay where they are.
        const auto valor = [this](int linha, const char16_t* campo) {
            return TDecimal::DeTexto(
                       QString::number(QueryResumo.RecordValue(linha, QueryResumo[campo].Index()).toDouble(), 'f', 4))
                .value_or(TDecimal());
        };
        // Unmarked rows are left out entirely; with none marked, an empty list goes on to
        // VerificarAcerto.
        for (int i = 0; i < QueryResumo.RecordCount(); ++i) {
            if (QueryResumo.RecordValue(i, QueryResumo[u"marca"].Index()).toString() != QLatin1String("X"))
                continue;
            TLinhaAcerto l;
            l.Tipo = QueryResumo.RecordValue(i, QueryResumo[u"tipo"].Index()).toString().trimmed();
            l.TipoCobranca = QueryResumo.RecordValue(i, QueryResumo[u"tccod"].Index()).toInt();
            l.Descricao = QueryResumo.RecordValue(i, QueryResumo[u"tcdes"].Index()).toString();
            l.LancaCaixa = QueryResumo.RecordValue(i, QueryResumo[u"tclancx"].Index()).toString().trimmed()
                           == QLatin1String("S");
            l.Valor = valor(i, u"docv");
            l.Reserva = valor(i, u"vlgaveta");
            l.Quantidade = QueryResumo.RecordValue(i, QueryResumo[u"qtdoc"].Index()).toInt();
            a.Linhas << l;
        }
        TDatabase& banco = TControleTransacao::ObterDatabase();
        // The order matters: an exception from the check or the notices skips AcertarCaixa, so
        // nothing has been handed over for writing at that point.
        VerificarAcerto(banco, a);
        for (const QString& aviso : AvisosValeAcerto(banco, a))
            MostrarMensagem(aviso, tmInformacao);
        // EAbort is caught first and stays silent; other exceptions show their text. Both return
        // before mudarEstado(false), so the marks and reserves are kept.
        AcertarCaixa(banco, a);
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    mudarEstado(false);
    return true;
}

void TFormAcertoCX::bbSairClick()
{
    close();
}

void TFormAcertoCX::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape || Key == Qt::Key_F1) {
        // Esc abandons the adjustment after the question, or closes when idle; F1 opens help context 0.
        TDadosTelaFuncoes dados;
        // The pending state is read through m_editando when asked for, and cancelling goes through
        // mudarEstado(false), which discards the loaded rows. Both keys end here and never reach
        // the base class.
        dados.edicaoPendente = [this] { return m_editando; };
        dados.emInclusao = [] { return true; };
        dados.cancelarEdicao = [this] { mudarEstado(false); };
        TratarTeclasFormulario(&dados, Key, Shift, this);
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
