/*
 * Adapts the common renegotiation screen to vouchers: the constructor hides the client-credit
 * controls and wraps the new titles' before-post event, and the validation weighs the ticked
 * vouchers against the new titles before the user is asked to go on. Both work on datasets
 * inherited from the base screen, QueryDoc for the vouchers and QueryDocRen for the new titles.
 */
#include "UnFormRenDocVale.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

namespace tavoren {

TFormRenDocVale::TFormRenDocVale(QWidget* parent)
    : TFormRenDoc(TPoliticaRenegociacao::Vale(), {.Titulo = QStringLiteral("Renegociação de Títulos")}, parent)
{
    setObjectName(QStringLiteral("FormRenDocVale"));
    ComboData->setCurrentIndex(0);
    // A voucher's debtor has no client credit to move, and a voucher is settled on its own screen.
    for (const char* nome : {"doclanccredcli", "docbaicredcli"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(nome))->SetVisible(false);
    for (const char* nome : {"LabelCredito", "ToolButton4"})
        Componentes.Controle<QWidget>(QString::fromLatin1(nome))->hide();
    // A document's number, and a cheque's bank data, before the new title is posted.
    const TDataSetNotifyEvent comum = QueryDocRen.BeforePost;
    // The inherited handler is copied before it is replaced and is called first, so the base
    // screen's own steps before a post still run.
    QueryDocRen.BeforePost = [comum](TDataSet& d) {
        comum(d);
        const auto exigir = [&d](const char* campo, const char* mensagem) {
            TField& f = d[QString::fromLatin1(campo)];
            if (!f.AsString().trimmed().isEmpty())
                return;
            // The credit columns are hidden on this screen, so they are emptied here before the
            // post is given up.
            d[u"doclanccredcli"].Clear();
            d[u"docbaicredcli"].Clear();
            f.FocusControl();
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
            Abort();
        };
        const QString tipo = DocumentoTipoCobranca(d[u"doctccod"].AsInteger());
        // A cheque goes through both tests: the number first, then bank, branch and account,
        // stopping at the first blank one.
        if (tipo == QLatin1String("CH") || tipo == QLatin1String("DP") || tipo == QLatin1String("NP") ||
            tipo == QLatin1String("BO"))
            exigir("docnum", "Informe o Documento.");
        if (tipo == QLatin1String("CH")) {
            exigir("docbancod", "Informe o Banco.");
            exigir("docag", "Informe a Agência.");
            exigir("doccc", "Informe a Conta Corrente.");
        }
    };
}

// Both sides are summed as value plus discount less interest: a new title of 100.00 with 5.00 of
// discount and 2.00 of interest pays 103.00 of vouchers.
bool TFormRenDocVale::ValidarRenegociacao()
{
    TDecimal novos, marcados;
    int quantidade = 0;
    QueryDocRen.VisitarRegistros([&](bool) {
        novos = novos + QueryDocRen[u"docv"].AsDecimal() + QueryDocRen[u"docdesc"].AsDecimal() -
                QueryDocRen[u"docjuros"].AsDecimal();
    });
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
            return;
        ++quantidade;
        marcados = marcados + QueryDoc[u"docv"].AsDecimal() + QueryDoc[u"docdesc"].AsDecimal() -
                   QueryDoc[u"docjuros"].AsDecimal();
    });
    if (Centavos(marcados) == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return false;
    }
    if (!QueryDocRen.Active() || QueryDocRen.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos um documento."), tmInformacao);
        return false;
    }
    // Compared in whole cents, so a fraction below a cent does not hold up the renegotiation.
    if (Centavos(novos) != Centavos(marcados)) {
        MostrarMensagem(QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."),
                        tmInformacao);
        return false;
    }
    return MostrarMensagem(QStringLiteral("Número de documentos a renegociar: %1. Prosseguir renegociação?").arg(quantidade),
                           tmConfirmacao) == mrYes;
}

} // namespace tavoren
