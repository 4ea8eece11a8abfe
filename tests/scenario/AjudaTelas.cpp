// What each screen's help opens, one row per screen whose design names it: the class, what its "Ajuda" button
// opens, what F1 opens (and the mode, for a screen opened in one). Written from the screens' designs, in their order:
// the registers of parties, products and prices, sales, invoicing, finance, cash, counter and retail, devices, goods
// entry and purchasing, stock, loads and freight, service desk and baskets, commissions and CRM, tax rules and
// fiscal books, reports.

#include "tests/scenario/AjudaTelas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace tavoren::test {

// Holds the expected help of the screens as a table and checks a live screen against its row.
// AjudaPrevistaDe picks the row from the widget's class and mode; AjudaForaDaPrevista then
// performs the two actions, a click on the help button and F1, and compares the requests each one
// produced with the row's cell. The requests reach it through a string list that the test's help
// fills, written in the formats of the Pedido functions, so those formats and the comparisons in
// Confere have to change together. The list is emptied before each action, which ties every
// request found in it to the action just made.
const std::vector<TAjudaPrevista>& AjudasPrevistas()
{
    // Built on the first call and never changed afterwards, so references and row pointers taken
    // from it stay valid for the rest of the run. A row that leaves out the fourth value gets the
    // empty mode and serves its class in whatever mode it was opened. A class with one row per
    // mode, such as TFormImprNF with "I" and "R", has no such fallback.
    static const std::vector<TAjudaPrevista> t{
    {"TFormBckUp", Nenhuma, NaoDito},
    {"TFormImportPC", Nenhuma, NaoDito},
    {"TFormProcesso", NaoDito, "0"},
    {"TFormVInscr", Nenhuma, NaoDito},
    {"TFormForn", "34", PalavraChave},
    {"TFormTipoForn", "68", "0"},
    {"TFormDistr", "38", "0"},
    {"TFormRCA", "58", "0"},
    {"TFormAdmRCA", Nenhuma, "0"},
    {"TFormEmp", "94", NaoDito},
    {"TFormDepE", "25", NaoDito},
    {"TFormSecE", "26", NaoDito},
    {"TFormCBO", "27", NaoDito},
    {"TFormFunc", Nenhuma, NaoDito},
    {"TFormFun", Nenhuma, NaoDito},
    {"TFormRota", "62", NaoDito},
    {"TFormPrac", "60", NaoDito},
    {"TFormReg", "59", NaoDito},
    {"TFormArea_Venda", "38", NaoDito},
    {"TFormRep", "33", NaoDito},
    {"TFormProm", "58", NaoDito},
    {"TFormSup", "58", NaoDito},
    {"TFormCliente_Grupo", "38", NaoDito},
    {"TFormRA", "57", NaoDito},
    {"TFormPCred", "51", NaoDito},
    {"TFormTabPreco", "108", Alguma},
    {"TFormRelFin", "108", NaoDito},
    {"TFormProduto", "44", Alguma},
    {"TFormProServ", "44", Alguma},
    {"TFormPro", "44", Alguma},
    {"TFormGCE", Nenhuma, NaoDito},
    {"TFormPrecoCopiaLivro", NaoDito, "0"},
    {"TFormPrecoSimulacao", NaoDito, "0"},
    {"TFormPreco", "108", NaoDito},
    {"TFormCLP", "65", NaoDito},
    {"TFormCliPP", "88", "88"},
    {"TFormLLP", Nenhuma, NaoDito},
    {"TFormConsultaPreco", Nenhuma, NaoDito},
    {"TFormAtuCReal", "108", "108"},
    {"TFormAtuPre", "55", "55"},
    {"TFormAtuPrecPed", Nenhuma, NaoDito},
    {"TFormMarcas", "63", NaoDito},
    {"TFormFam", "38", NaoDito},
    {"TFormAgrup", Nenhuma, NaoDito},
    {"TFormUnidade", Nenhuma, NaoDito},
    {"TFormAtualCusto", Nenhuma, NaoDito},
    {"TFormAjusteCusto", Nenhuma, NaoDito},
    {"TFormSugestao_Preco", "47", "47"},
    {"TFormBrinde", "63", NaoDito},
    {"TFormPV", NaoDito, Alguma},
    {"TFormPVAprov", "91", NaoDito},
    {"TFormEf", NaoDito, "54"},
    {"TFormExc", NaoDito, Alguma},
    {"TFormEstPed", "38", NaoDito},
    {"TFormTmex", "76", NaoDito},
    {"TFrmVendasRCA", "38", Alguma},
    {"TFormCancNF", NaoDito, "0"},
    {"TFormTDVNF", Nenhuma, NaoDito},
    {"TFormNFDev", "53", NaoDito},
    {"TFormEstCancNF", NaoDito, "0"},
    {"TFormNFMF", "53", NaoDito},
    {"TFormImprNF", "105", NaoDito, "I"},
    {"TFormImprNF", "115", NaoDito, "R"},
    {"TFormRelFatDia", "125", NaoDito},
    {"TFormBaiEstCP", Nenhuma, NaoDito},
    {"TFormBaiEstCR", Nenhuma, NaoDito},
    {"TFormBaiEst", Nenhuma, NaoDito},
    {"TFormRenDocCReceb", "61", NaoDito},
    {"TFormCPRRec", "98", "98"},
    {"TFormCPRPag", "9", "9"},
    {"TFormCRecebCad", "98", NaoDito},
    {"TFormAntTit", NaoDito, Alguma},
    {"TFormEstAnt", Nenhuma, NaoDito},
    {"TFormBuscaDoc", Alguma, NaoDito},
    {"TFormPagDoc", "61", Alguma},
    {"TFrmPagCheque", "61", NaoDito},
    {"TFrmCanCheque", "61", NaoDito},
    {"TFormContrCob", Nenhuma, NaoDito},
    {"TFormDemContas", Nenhuma, NaoDito},
    {"TFormCx", NaoDito, "63"},
    {"TFormLancCXMV", NaoDito, "63"},
    {"TFormTransfCaixa", "63", "0"},
    {"TFormEstornoCaixa", Nenhuma, NaoDito},
    {"TFormAcertoCX", NaoDito, "0"},
    {"TFrmExtrMovCx", NaoDito, "38"},
    {"TFormTB", "75", "0"},
    {"TFormTC", Nenhuma, "0"},
    {"TFormTCxMV", "77", "0"},
    {"TFormTBon", "73", "0"},
    {"TFormTDvCh", "75", "0"},
    {"TFormConcCartao", NaoDito, Alguma},
    {"TFormTransfCart", NaoDito, Alguma},
    {"TFormReapDoc", Nenhuma, NaoDito},
    {"TFormCustCheque", Nenhuma, Alguma},
    {"TFormEstCustCheque", Nenhuma, NaoDito},
    {"TFormEstProtesto", Nenhuma, NaoDito},
    {"TFormBan", "50", NaoDito},
    {"TFormBoleto", "38", NaoDito},
    {"TFormImprBol", "86", Alguma},
    {"TFormImprDP", "86", Alguma},
    {"TFormImprPromissoria", NaoDito, "9"},
    {"TFrmRelBol", Alguma, NaoDito},
    {"TFormECartaPr", "80", NaoDito},
    {"TFormLancVale", "98", Alguma},
    {"TFormBaiVale", Nenhuma, Alguma},
    {"TFormRenDocVale", "61", Alguma},
    {"TFormPVBalcao", NaoDito, "0"},
    {"TFormCaixaBalcao", NaoDito, "61"},
    {"TFormPVBalcaoBusca", NaoDito, "52"},
    {"TFormPVBalcaoBuscaProInsert", NaoDito, "52"},
    {"TFormPVvarejo", "52", "52"},
    {"TFormECFUtil", NaoDito, Alguma},
    {"TFormECF", "52", "52"},
    {"TFormLayEtiqZebra", "38", NaoDito},
    {"TFormImprEtiq", NaoDito, "52"},
    {"TFrmConfGEtiq", Alguma, NaoDito},
    {"TFormNF", "53", NaoDito},
    {"TFormNFProd", "53", NaoDito},
    {"TFormNFPedCompra", "53", NaoDito},
    {"TFormPedCompraIncluiPCI", NaoDito, "0"},
    {"TFormDevFornCar", "53", NaoDito},
    {"TFormAtuEntr", NaoDito, "54"},
    {"TFormManEstPend", NaoDito, "108"},
    {"TFormMnQtdeDiverg", NaoDito, "0"},
    {"TFrmContagemEst", Nenhuma, "108"},
    {"TFormAutRec", "56", "56"},
    {"TFormICustoPro", "38", "38"},
    {"TFormNFEP", NaoDito, "0"},
    {"TFormConsultaOP", NaoDito, "38"},
    {"TFormProConvert", NaoDito, Alguma},
    {"TFormDesagregacao", NaoDito, "54"},
    {"TFormOP", NaoDito, "52"},
    {"TFormDivCar", NaoDito, "93"},
    {"TFormDivPV", NaoDito, "93"},
    {"TFormTrocaItem", NaoDito, Alguma},
    {"TFormExped", "24", NaoDito},
    {"TFormImprMapaNF", "72", NaoDito},
    {"TFormReImprMapa", "72", NaoDito},
    {"TFormImprMapaColeta", "105", NaoDito},
    {"TFormRelFechCarga", "125", NaoDito},
    {"TFormConfirmSepPV", NaoDito, "93"},
    {"TFormManVol", NaoDito, "38"},
    {"TFormPortariaOcorr", "21", NaoDito},
    {"TFrmCFrete", "68", "68"},
    {"TFrmCFreteXml", "38", "38"},
    {"TFormManVolumePedido", NaoDito, "38"},
    {"TFrmApoio", Nenhuma, "0"},
    {"TFormCestaPropEtiq", NaoDito, "0"},
    {"TFormCestaPropAprov", "47", "47"},
    {"TFormCestaEP", "85", "0"},
    {"TFormCestaTroca", "85", "0"},
    {"TFormCestaTrocaItem", NaoDito, "0"},
    {"TFormPVCB", "52", "52"},
    {"TFormCesta", "38", "38"},
    {"TFormCE", "38", Alguma},
    {"TFormCR", "38", Alguma},
    {"TFormCRCE", NaoDito, "88"},
    {"TFormCRTC", "88", "88"},
    {"TFrmMetaCLI", NaoDito, "108"},
    {"TFrmMetaRCA", NaoDito, "108"},
    {"TFormMetaVendedorApoio", NaoDito, "108"},
    {"TFrmManVisitasVisu", NaoDito, "0"},
    {"TFrmReagVisitas", Nenhuma, NaoDito},
    {"TFrmExportCart", Nenhuma, NaoDito},
    {"TFrmManVisitas", Nenhuma, NaoDito},
    {"TFormAdmCarteira", Nenhuma, Alguma},
    {"TFormAdmProspect", Nenhuma, NaoDito},
    {"TFormRestrVenda", Alguma, NaoDito},
    {"TFormRCAPro", Alguma, NaoDito},
    {"TFormRCAMv", "38", NaoDito},
    {"TFormFichaAtendimento", Nenhuma, Alguma},
    {"TFrmMalaDireta", Nenhuma, NaoDito},
    {"TFormCamp", "63", NaoDito},
    {"TFormCanal_Atendimento", "38", NaoDito},
    {"TFormEstGT", "71", "71"},
    {"TFormCFOP", "29", NaoDito},
    {"TFrmCentro_Custo", "38", NaoDito},
    {"TFormBenf", "38", NaoDito},
    {"TFormCEST", Nenhuma, NaoDito},
    {"TFormSintegra", Nenhuma, "0"},
    {"TFormROI", Nenhuma, NaoDito},
    {"TFormLivro_Eletronico", Nenhuma, NaoDito},
    {"TFrmConfrontoFiscal", Nenhuma, NaoDito},
    {"TFormListaValorRessarc", Nenhuma, NaoDito},
    {"TFormGtEntr", "49", "0"},
    {"TFormBenef", "38", NaoDito},
    {"TFormTribEmpTransf", NaoDito, "0"},
    {"TFormCadCst", "29", NaoDito},
    {"TFormNCM", "68", NaoDito},
    {"TFormRegTrib", Nenhuma, NaoDito},
    {"TFormLFApPISCOFINS", NaoDito, "0"},
    {"TFormAmbienteDexion", Nenhuma, NaoDito},
    {"TFormProSoft", "/help/FormProSoft.php", NaoDito},
    {"TFormLFREA", Nenhuma, NaoDito},
    {"TFormImportaECF", "38", NaoDito},
    {"TFrmRelCliCompPro", Nenhuma, NaoDito},
    {"TFrmRelCliQtdeAnimais", Nenhuma, NaoDito},
    {"TFrmRelEst", Alguma, NaoDito},
    {"TFrmRelEstPreco", Alguma, NaoDito},
    {"TFrmSugCad", Alguma, NaoDito},
    {"TFrmRelMetaFat", Nenhuma, NaoDito},
    {"TFrmRelPrecMedio", Alguma, NaoDito},
    {"TFrmRelNFI", Alguma, NaoDito},
    {"TFrmRelRefCli", Alguma, NaoDito},
    {"TFrmRelVenCPF", Nenhuma, NaoDito},
    {"TFormListPro", Nenhuma, NaoDito},
    {"TFormBalanco_Gerencial", Nenhuma, NaoDito},
    {"TFormRelTotalVenCPF", Nenhuma, NaoDito},
    };
    return t;
}

// Returns a pointer into the static table, which the caller must not delete. `tela` must not be
// null, as its properties are read at once.
const TAjudaPrevista* AjudaPrevistaDe(QWidget* tela)
{
    // A dialog its screen makes carries no catalogue class: its own class names it.
    QString classe = tela->property("ClasseTela").toString();
    // A property that was not set reads as an empty string, so this also covers widgets without
    // it. The table holds bare class names, hence the cut at the last "::": "tavoren::TFormCliPP"
    // becomes "TFormCliPP", and a name without a namespace stays whole.
    if (classe.isEmpty())
        classe = QString::fromLatin1(tela->metaObject()->className()).section(QStringLiteral("::"), -1);
    // Trimmed and in capitals to meet the table's spelling: a "Tipo" of " r " finds the row of
    // mode "R".
    const QString modo = tela->property("Tipo").toString().trimmed().toUpper();
    // The row without a mode is only remembered, not returned, so that a row for the exact mode
    // wins wherever it stands in the table.
    const TAjudaPrevista* semModo = nullptr;
    for (const TAjudaPrevista& p : AjudasPrevistas()) {
        if (classe != QLatin1String(p.classe))
            continue;
        // For TFormImprNF with "Tipo" equal to "R", the "I" row matches neither branch and the
        // next one is returned with context "115". With an empty "Tipo" neither row matches and
        // the result is nullptr.
        if (!*p.modo)
            semModo = &p;
        else if (modo == QLatin1String(p.modo))
            return &p;
    }
    return semModo;
}

// Plain decimal digits, because Confere compares this text with cells such as "53" and, for
// "alguma", requires that it parse as an integer.
QString PedidoContexto(int contexto) { return QString::number(contexto); }
QString PedidoPagina(const QString& pagina) { return pagina; }
// The word, one space, then the keyword. Confere tests for that prefix including the space, so the
// separator must be the same in both places.
QString PedidoPalavraChave(const QString& palavra) { return QLatin1String(PalavraChave) + u' ' + palavra; }

namespace {

// The screen's help button: named so, or captioned "Ajuda".
QAbstractButton* BotaoAjuda(QWidget* tela)
{
    // Keeps the first match that is hidden, so the caller can tell a hidden button from a missing
    // one.
    QAbstractButton* achado = nullptr;
    // The search goes through all levels of children, so a button inside a panel or toolbar is
    // found too.
    for (QAbstractButton* b : tela->findChildren<QAbstractButton*>()) {
        const QString nome = b->objectName();
        // The mnemonic mark is removed before the comparison, so a caption of "A&juda" counts as
        // "Ajuda".
        if (nome != u"tbAjuda" && nome != u"bbAjuda" && nome != u"btnAjuda" && QString(b->text()).remove(u'&') != u"Ajuda")
            continue;
        // Asks whether the button would show if the screen were shown, so the answer does not
        // depend on the screen itself being on display. A visible match ends the search even when
        // a hidden one came first.
        if (b->isVisibleTo(tela))
            return b;
        if (!achado)
            achado = b;
    }
    return achado;
}

// Joins the requests for the failure message, so a second, unexpected one is seen as well: "53,
// 54".
QString Abertos(const QStringList& pedidos)
{
    return pedidos.isEmpty() ? QStringLiteral("nada") : pedidos.join(QStringLiteral(", "));
}

// What one action asked of the help against what the row says; '' when it agrees.
QString Confere(const char* previsto, const QStringList& pedidos)
{
    // A cell is either one of the special words or the literal request expected. The empty cell
    // has no branch of its own; the caller skips it before coming here.
    const QString p = QString::fromUtf8(previsto);
    bool numero = false;
    // A mismatch inside a branch does not try the later ones: it drops to the message at the end.
    if (p == QLatin1String(Nenhuma)) {
        if (pedidos.isEmpty())
            return {};
    } else if (p == QLatin1String(Alguma)) {
        // The comma expression runs toInt for its effect on `numero` and then tests that flag, so
        // a context of 0 is accepted although its value is zero. A page such as
        // "/help/FormProSoft.php" does not parse and is refused.
        if (pedidos.size() == 1 && (pedidos[0].toInt(&numero), numero))
            return {};
    } else if (p == QLatin1String(PalavraChave)) {
        if (pedidos.size() == 1 && pedidos[0].startsWith(QLatin1String(PalavraChave) + u' '))
            return {};
    } else if (pedidos == QStringList{p}) {
        // The whole list is compared, so the right request made twice fails: "53, 53" is not "53".
        return {};
    }
    // Both texts go in with one call to arg, so a percent sign inside a request is not taken for a
    // placeholder.
    return QStringLiteral("abre %1 em vez de %2").arg(Abertos(pedidos), p);
}

} // namespace

QStringList AjudaForaDaPrevista(QWidget* tela, const TAjudaPrevista& prevista, QStringList& Pedidos)
{
    QStringList falhas;
    // Tests the first character: an empty cell means the design says nothing, and the button is
    // then neither looked for nor clicked.
    if (*prevista.botao) {
        Pedidos.clear();
        QAbstractButton* botao = BotaoAjuda(tela);
        // The cells are C strings, so they are wrapped to compare their text and not their
        // addresses.
        const bool nenhuma = QLatin1String(prevista.botao) == QLatin1String(Nenhuma);
        // A hidden button is none for the clerk.
        if (!botao || (nenhuma && !botao->isVisibleTo(tela))) {
            // With "nenhuma", a missing or hidden button is what the row expects and adds no
            // failure.
            if (!nenhuma)
                falhas << QStringLiteral("sem o botão \"Ajuda\" (%1)").arg(QString::fromUtf8(prevista.botao));
        } else if (!nenhuma && (!botao->isEnabled() || !botao->isVisibleTo(tela))) {
            // A button that is both hidden and disabled is reported as "desabilitado", since the
            // enabled state is asked first.
            falhas << QStringLiteral("botão \"Ajuda\" %1").arg(botao->isEnabled() ? "oculto" : "desabilitado");
        } else {
            // A visible button is clicked even when the row says "nenhuma": the click must then
            // leave the list empty. A disabled one ignores the click and so agrees with such a
            // row.
            botao->click();
            // Lets events queued by the click run before the list is read, so a request made from
            // one of them is counted for the button and not for F1.
            QApplication::processEvents();
            if (const QString f = Confere(prevista.botao, Pedidos); !f.isEmpty())
                falhas << QStringLiteral("\"Ajuda\" ") + f;
        }
    }
    // Checked whatever the button gave, so one screen can return a failure for each of the two.
    if (*prevista.f1) {
        Pedidos.clear();
        // The key goes to the child that holds the screen's focus, as a typed key would, and to
        // the screen itself when no child has it.
        QWidget* alvo = tela->focusWidget() ? tela->focusWidget() : tela;
        QTest::keyClick(alvo, Qt::Key_F1);
        QApplication::processEvents();
        if (const QString f = Confere(prevista.f1, Pedidos); !f.isEmpty())
            falhas << QStringLiteral("F1 ") + f;
    }
    // Leaves nothing behind for whoever uses the list next; the failure texts already carry the
    // requests they quote.
    Pedidos.clear();
    return falhas;
}

} // namespace tavoren::test
