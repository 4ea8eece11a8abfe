/*
 * Lets the user pick a cancelled invoice, shows its data and items, and hands it to
 * EstornarCancelamentoNF to be brought back. The row open in QueryNF is the state the handlers
 * share: notaFiscal() reads it, and 0 means that nothing is chosen. Changes in that query reach
 * the items and the tbEst button through the scroll and state handlers. tbEstClick validates, asks
 * and then calls the service, which does the writing.
 */
#include "UnEstCancNF.h"

#include "UnEstornoCancelamentoNF.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

TFormEstCancNF::TFormEstCancNF(QWidget* parent)
    : TFormBase(parent),
      QueryNF("select nf.*, opnfdes, pardes from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
              "where nfcod = :0"),
      QueryNFI("select nfi.*, prodes, proref from nfi join pro on procod = nfiprocod where nfinfcod = :0 order by "
               "nfiseq"),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false)
{
    DefinirAjuda(this, 0);
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    QueryNFI.DeclararDinheiro({"nfivl"});
    QueryNF.SetFieldDefs(DeclaracaoFormEstCancNF().Campos(QStringLiteral("nf")));
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    // The widget pointers are null until Construir fills them from the declaration, so the lines
    // below that use MemoObs and tbEst, and the handler that enables tbEst, have to come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstCancNF(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });
    setWindowTitle(QStringLiteral("Estorno de Cancelamento de Nota Fiscal"));
    MemoObs->setReadOnly(true);
    MarcarSomenteExibicao(MemoObs); // the cancelled invoice's observation, shown
    tbEst->setEnabled(false);
}

TFormEstCancNF::~TFormEstCancNF() = default;

int TFormEstCancNF::notaFiscal() const
{
    return QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
}

void TFormEstCancNF::DsNFStateChange()
{
    tbEst->setEnabled(notaFiscal() > 0);
}

void TFormEstCancNF::QueryNFAfterScroll()
{
    const int nota = notaFiscal();
    // Closed first so that the items of the previous invoice do not stay on screen when no invoice
    // is open.
    QueryNFI.Close();
    if (nota > 0)
        QueryNFI.Open(nota);
    DsNFStateChange();
}

void TFormEstCancNF::tbBuscarClick()
{
    // The company number is joined into the text, which leaves :0 for the search pattern matched
    // against nfnum.
    const QString sql =
        QStringLiteral("select nfcod,nfnum,nfserie,nfparcod,pardes as Descrição,nfdtemi,nfopnfcod,opnfdes as Descríção "
                       "from nf      join opnf on nfsta = 'EX'                   and coalesce(nfespecie, '') <> 'ECF'  "
                       "                 and nfempparcod = ")
        + QString::number(Sessao().Empresa)
        + QStringLiteral("                  and nfopnfcod = opnfcod                   and opnfnat = 'S'      join par "
                         "on nfparcod = parcod                  and cast(nfnum as varchar(254)) like :0 order by nfcod "
                         "desc,nfnum,nfserie,nfparcod,nfdtemi");
    // The second test covers a search that reports a choice but leaves QueryNF without a row.
    if (!MostrarPesquisaDataSource(TConsultaBusca(sql), &DsNF, nullptr, true) || notaFiscal() <= 0)
        return;
    MemoObs->setPlainText(
        AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfcod = :0 "), notaFiscal()).toString());
    MemoObs->setReadOnly(true);
}

bool TFormEstCancNF::ValidarEstorno()
{
    // The service refuses by throwing; here the refusal becomes a warning and a false result, so
    // tbEstClick stops before its question.
    try {
        ValidarEstornoCancelamentoNF(dbkuo(), notaFiscal(), Sessao().Empresa);
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

void TFormEstCancNF::limpar()
{
    QueryNF.Close();
    QueryNFI.Close();
    tbEst->setEnabled(false);
    MemoObs->clear();
    MemoObs->setReadOnly(true);
}

void TFormEstCancNF::tbEstClick()
{
    if (notaFiscal() <= 0 || !ValidarEstorno())
        return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente estornar o cancelamento desta nota fiscal?"), tmConfirmacao)
        != mrYes)
        return;
    try {
        // Lives inside the try block, so the wait notice is destroyed before either the error or
        // the success message appears.
        const TAguarde aguarde(2);
        EstornarCancelamentoNF(dbkuo(), {notaFiscal(), Sessao().Empresa, Sessao().Usuario, Panel5->text()});
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Erro ao estornar Nota. \r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Nota Fiscal Estornada."), tmInformacao);
    limpar();
}

void TFormEstCancNF::tbSairClick()
{
    close();
}

void TFormEstCancNF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Clearing the key marks Escape as handled, whichever way the branch ends. Without an
        // invoice it closes the screen; with one it asks, then empties the screen and keeps it
        // open.
        Key = 0;
        if (notaFiscal() <= 0) {
            close();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        limpar();
        QueryNFAfterScroll();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormEstCancNF::FormClose(TCloseAction& Action)
{
    TFormBase::FormClose(Action);
    QueryNF.Close();
    QueryNFI.Close();
}

} // namespace tavoren
