/*
 * Closes cash desks up to a date, lists the closings of a period and reverses closings.
 * TFormFechCX checks the desk and the date, asks its questions and only then calls FecharCaixa;
 * its list is a query that printing and export reuse as last loaded. TFormEstFechCX follows the
 * same pattern for EstornarFechamento. Both run their button actions inside Protegido, so an
 * exception ends the action with a warning or, for EAbort, in silence.
 */
#include "UnFormFechCX.h"

#include "finance/services/UnFechamentoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnDMImpressao.h"

namespace tavoren {

namespace {

// Empty or non-numeric text gives 0. The closing and the reversal refuse 0 as no desk, while the
// list takes it as all desks.
int Codigo(const QLineEdit* e) { return e->text().trimmed().toInt(); }

// A refusal or a failure of the screen's action, shown as a warning.
template <class F> void Protegido(F&& acao)
{
    // A return inside the action leaves only the action. EAbort is caught first because it stands
    // for a silent stop and shows no message.
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace

TFormFechCX::TFormFechCX(QWidget* parent) : TFormBase(parent), DsFech(&QueryFech, false)
{
    QueryFech.Name = QStringLiteral("QueryFech");
    QueryFech.DeclararDinheiro({"cxfsaldo"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormFechCX(), {{"fech", &DsFech}});
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    DBGridFech->SetReadOnly(true);
    // A day without closing in red.
    DBGridFech->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int,
                                          TColumn& coluna, bool selecionada) {
        // Painting covers rows other than the current one, so the value is read by row number. A
        // null closing day comes back as an invalid variant and marks the day as open.
        const bool aberto = !QueryFech.RecordValue(linha, QueryFech[u"cxfdfech"].Index()).isValid();
        g.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, aberto ? QColor(Qt::red) : QColor());
    };
    // The server's date is used, as in the checks of bbFecharClick; the controls exist only after
    // Construir.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTPDataFech, DTPDe, DTPAte})
        d->setDate(hoje);
}

void TFormFechCX::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

QStringList TFormFechCX::Confirmacoes(QDate Data, const QDateTime& Agora)
{
    QStringList perguntas;
    // The two tests exclude each other, so at most one question results. On 10 March at 17:59,
    // closing 10 March asks the first; at 18:00 it asks none; closing 9 March asks the second at
    // any hour.
    if (Data == Agora.date() && Agora.time() < QTime(18, 0))
        perguntas << QStringLiteral("Tem certeza que deseja fechar este caixa antes das 18:00 horas?");
    if (Data != Agora.date())
        perguntas << QStringLiteral("Deseja realmente fechar este caixa com data de fechamento diferente de hoje?");
    return perguntas;
}

void TFormFechCX::bbFecharClick()
{
    Protegido([this] {
        Componentes.ValidarCodigoExistente(focusWidget());
        if (MostrarMensagem(QStringLiteral("Deseja realmente realizar o fechamento deste caixa?"), tmConfirmacao)
            != mrYes)
            return;
        const int caixa = Codigo(EditCxCod);
        if (caixa <= 0) {
            MostrarMensagem(QStringLiteral("Informe o número do Caixa!"), tmAdvertencia);
            return;
        }
        TDatabase& banco = TControleTransacao::ObterDatabase();
        const QDateTime agora = ObterDataHoraServidor();
        const QDate data = DTPDataFech->date();
        // Compares against the last closed day, so a date equal to it is refused as well: with 10
        // March closed, 10 March is stopped here and 11 March goes on.
        if (data <= UltimoDiaFechado(banco, caixa, data)) {
            MostrarMensagem(QStringLiteral("Os movimentos desta data já foram fechados neste caixa!"), tmAdvertencia);
            return;
        }
        // Any answer but yes ends the action before anything is written.
        for (const QString& pergunta : Confirmacoes(data, agora))
            if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes)
                return;
        FecharCaixa(banco, Sessao().Empresa, caixa, data, Sessao().Usuario);
        MostrarMensagem(QStringLiteral("Fechamento Concluído!"), tmInformacao);
    });
}

void TFormFechCX::bbSelecionarClick()
{
    Protegido([this] {
        // One row per day of the period; the closings of the day (of the desk typed) beside it.
        QString sql = QStringLiteral(
            "select cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cast(cxfdfech as date) as diacxfdfech, cxfsaldo, "
            "       parcod, pardes, d.dia, "
            "       cast(case when cxfdfech is null then ' CAIXA ABERTO ' else coalesce(pardes, '') end "
            "            as varchar(254)) as funcionario "
            "  from cxf "
            "  left join par on parcod = cxffunparcod "
            "  join cx on cxcod = cxfcxcod and cast(cxfdfech as date) between :de and :ate "
            "             and (cast(:caixa as integer) = 0 or cxcod = cast(:caixa as integer)) "
            " right join (select cast(cast(:de as date) + n as date) as dia "
            "               from generate_series(0, cast(:ate as date) - cast(:de as date)) as n) as d "
            "         on d.dia = cast(cxfdfech as date) "
            " order by d.dia");
        // Works by appending because the statement ends with its order by.
        if (!CheckCrescente->isChecked())
            sql += QStringLiteral(" desc");
        QueryFech.Close();
        QueryFech.SetSQL(sql);
        // Three values serve the three names de, ate and caixa, though each name occurs more than
        // once.
        QueryFech.SetParams(QVariantList{DTPDe->date(), DTPAte->date(), Codigo(EditCxRelCod)});
        AbrirDataSet(QueryFech);
    });
}

void TFormFechCX::bbImprimirClick()
{
    Protegido([this] {
        // Printing needs rows from an earlier selection; it does not run the query itself.
        if (!QueryFech.Active() || QueryFech.IsEmpty()) {
            MostrarMensagem(QStringLiteral("Não há nada a ser impresso!"), tmAdvertencia);
            return;
        }
        DMImpressao().ExecutarProjetoRave(QStringLiteral("RelFechamentos.RAV"),
                                          {QStringLiteral("CaixaCod"), QStringLiteral("CaixaDes")},
                                          {EditCxCod->text(), EditCxDes ? EditCxDes->text() : QString()},
                                          &QueryFech);
    });
}

void TFormFechCX::bbExportarClick()
{
    Protegido([this] {
        // Only a query never opened is turned away, without a message; an empty result still goes
        // to the export.
        if (!QueryFech.Active())
            return;
        MostrarExportacaoArquivo(QueryFech, ObterPastaDesktop() + QStringLiteral("\\Relação de fechamentos"));
    });
}

TFormEstFechCX::TFormEstFechCX(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstFechCX());
    // Proposes the server's current day as the first day to reverse.
    DTPDataFech->setDate(ObterDataHoraServidor().date());
}

void TFormEstFechCX::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormEstFechCX::bbEstornarClick()
{
    Protegido([this] {
        Componentes.ValidarCodigoExistente(focusWidget());
        const int caixa = Codigo(EditCxCod);
        if (caixa <= 0) {
            MostrarMensagem(QStringLiteral("Informe o número do Caixa!"), tmAdvertencia);
            return;
        }
        TDatabase& banco = TControleTransacao::ObterDatabase();
        const QDate data = DTPDataFech->date();
        // Tested before the question, so the user is not asked to confirm a reversal that has
        // nothing to undo.
        if (!ExisteFechamentoDesde(banco, caixa, data)) {
            MostrarMensagem(QStringLiteral("Não há estorno para ser realizado!"), tmAdvertencia);
            return;
        }
        // The date is the start of a range, not a single day: with closings up to 12 March,
        // choosing 10 March takes back 10, 11 and 12.
        if (MostrarMensagem(QStringLiteral("Atenção! O estorno deste fechamento se estenderá progressivamente pelas "
                                           "datas posteriores a %1, ou seja, tudo que foi fechado posteriormente será "
                                           "estornado também.\r\nDeseja realmente realizar o estorno do fechamento "
                                           "deste caixa?")
                                .arg(data.toString(QStringLiteral("dd/MM/yyyy"))),
                            tmConfirmacao)
            != mrYes)
            return;
        EstornarFechamento(banco, caixa, data, Sessao().Usuario);
        MostrarMensagem(QStringLiteral("Estorno Realizado."), tmInformacao);
    });
}

} // namespace tavoren
