// The supplier's NF-e file captured into the note being entered against its purchase order ("Capturar XML"): read
// by the NF-e reader, which refuses a hostile or broken file before anything of it is used, its signature and
// protocol checked, then analysed against the company, the order's supplier and the product register. Only a file
// that passes sets the order's received quantities, lets "Calcular Nota" build the note from the order and is then
// confronted with it: every value of the file replaces the order's and every difference is logged. The log is HTML
// (one fragment a line) shown as rich text; it is saved with the note, and the file kept in the entries folder once
// the note is committed. Until the save only the screen's caches change.

#include "UnNFPedCompra.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"

#include "dfe/DFeConversao.h"
#include "nfe/model/NFe.h"
#include "nfe/model/NFeConversao.h"
#include "nfe/model/NFeR.h"
#include "nfe/model/NFeRConferencia.h"

#include <QHash>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <stdexcept>

namespace tavoren {

using nfe::TDetCollectionItem;

// One run's working state, shared through m_captura by the methods below. CapturarArquivoXML
// creates it and the reader fills NFe. ConferirXMLNota adds Produtos and counts Criticas, the
// Inserir and Totalizar steps build Cabecalho and Itens from them, and ConfrontarNotaPedido copies
// those over the note and sets Inserida. The steps run in that order, as each reads what the one
// before left. GravarXMLCapturado drops it after the save.
struct TFormNFPedCompra::TCapturaXML {
    nfe::TNFe NFe;
    QByteArray Bytes; // the file as it came: what the signature covers and what is kept
    // A count above zero lets the log go on but stops InserirNotaXML and ConfrontarNotaPedido
    // before they take anything from the file.
    int Criticas = 0;
    int Fornecedor = 0; // the supplier registered under the emitter's CNPJ
    // A file item's product as the register knows it.
    struct TProduto {
        // Codigo 0 marks an item whose supplier code matched no product. CFOP is the entry code,
        // not the file's, and below 1 means none was found.
        int Codigo = 0, SSeg = 0, CFOP = 0;
        QString Descricao, Unidade, CSTPis;
        double Mult = 1;
    };
    // Its index is the index in NFe.Det, which later loops use to pair the two lists. An unmatched
    // item therefore still takes a place.
    QList<TProduto> Produtos; // one a file item
    // The scratch note and items: the file's values, never written to the database.
    QVariantHash Cabecalho;
    // One entry for each product and sub-segment, however many file lines carry it. Valores is
    // keyed by the note item's field name, and the type stored there decides how ConfrontarCampo
    // compares it.
    struct TItem {
        int Produto = 0, SSeg = 0;
        QVariantHash Valores;
    };
    // ConfrontarNotaPedido holds pointers to these entries while it walks the note, so the list
    // must not grow or shrink during that walk.
    QList<TItem> Itens;
    bool Inserida = false; // the note took the file's header and values
};

namespace {

const QString kAspas = QStringLiteral("\"");

// The file's texts are the supplier's: escaped before they become HTML.
QString H(const QString& t) { return t.toHtmlEscaped(); }

// The text goes in as it is, so that callers can nest markup in it. Anything that comes from the
// file or the register has to pass through H first.
QString Texto(const QString& Texto, const QString& Cor, bool Negrito, const QString& Estilo = {})
{
    return QStringLiteral("<div style = ") + kAspas + (Negrito ? QStringLiteral("font-weight: bold") : QString()) +
           QStringLiteral(";color:") + Cor + u';' + Estilo + kAspas + u'>' + Texto + QStringLiteral("</div>");
}

// Like the other builders it does not escape its text: callers pass line breaks on purpose and
// escape the variable parts themselves.
QString Celula(const QString& Texto, int Largura, const QString& Estilo = {})
{
    return QStringLiteral("<td style=") + kAspas + QStringLiteral("width: ") + QString::number(Largura) +
           QStringLiteral("px;border: 1px solid black;") + Estilo + kAspas + u'>' + Texto + QStringLiteral("</td>");
}

// A row of plain cells; a colour (and bold) for the whole row when given.
QString LinhaTabela(const QStringList& Celulas, const QString& Cor = {}, bool Negrito = false)
{
    // Without a colour the row gets no style at all, so Negrito has an effect just when Cor is
    // given.
    QString r = Cor.isEmpty() ? QStringLiteral("<tr>")
                              : QStringLiteral("<tr style=") + kAspas + QStringLiteral("color:") + Cor + u';' +
                                    (Negrito ? QStringLiteral("font-weight: bold") : QString()) + kAspas + u'>';
    for (const QString& c : Celulas)
        r += QStringLiteral("<td style=") + kAspas + QStringLiteral("border: 1px solid black;") + kAspas + u'>' + c +
             QStringLiteral("</td>");
    return r + QStringLiteral("</tr>");
}

// Left open by default, because rows are logged one by one after it and the fragments are joined
// when shown. Whoever opens a table this way must log its closing tag too.
QString Tabela(int Largura, const QString& Conteudo = {}, bool Fechar = false)
{
    return QStringLiteral("<table cellspacing=0; style=") + kAspas + QStringLiteral("width: ") +
           QString::number(Largura) + QStringLiteral("px; border: 1px solid black;") + kAspas + u'>' + Conteudo +
           (Fechar ? QStringLiteral("</table>") : QString());
}

QString Numero(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// Fifteen significant digits hide binary noise, so a sum of 0.1 and 0.2 shows as 0,3. There is no
// thousands separator and no padding: 12.5 shows as 12,5.
QString Geral(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// The item fields the file's values replace, with the divergences logged, in their order.
const char* const kCamposItem[] = {
    "nfipuvemult", "nfipuveun", "nfiqtde", "nfivt", "nfivendor", "nfivdesc", "nfigtcfopcod", "nfigtcst",
    "nfialiqicms", "nfivbcicms", "nfivlicms", "nfivisento", "nfivbcicmsret", "nfigtaliqicmsret", "nfivret",
    "nfivoutros", "nfigtpauta", "nfigtpautaret", "nfigtpercrbcicms", "nfigtpercrbcicmsret", "nfigtaliqiva", "nfigtcsosncod",
    "nfivipi", "nfipis_cst", "nfipis_aliqvalor", "nfipis_percred", "nfipis", "nficofins_cst", "nficofins_aliqvalor",
    "nficofins_percred", "nficofins"};
// A subset of kCamposItem that must start as empty text. Left at 0.0, a code the file does not
// bring would be compared as a number and written to the note as 0.
const char* const kTextosItem[] = {"nfipuveun", "nfigtcst", "nfigtcsosncod", "nfipis_cst", "nficofins_cst"};
// TotalizarNotaXML sets a value for each of these. A name added here and not there would reach
// ConfrontarCampo as an invalid value and be written to the note as such.
const char* const kTotais[] = {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp", "nfvf", "nfvs",
                               "nfvipi", "nfvodesc", "nfvoutros", "nfvc", "nfvisento", "nfvodesp"};
// These are copied without a logged divergence, and a name missing from the scratch header is
// skipped.
const char* const kCabecalho[] = {
    "nfempparcod", "nfparcod", "nfnum", "nfserie", "nfdemi", "nfdsai", "nfnfechave",
    "nfs_ws_retorno_infprot_nprot", "nfs_ws_retorno_infprot_dhrecbto", "nfs_ws_retorno_infprot_msg",
    "nfs_ws_retorno_infprot_tpamb", "nfs_ws_retorno_infprot_veraplic", "nfs_ws_retorno_infprot_digval",
    "nfs_ws_retorno_infprot_cstat"};

// It looks at the type stored, not at the content: the text 060 is not numeric here, so a tax code
// keeps its leading zero and is compared as text.
bool Numerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- entry point ---------------------------------------------------------------------------------------------------

void TFormNFPedCompra::tbCapturarXMLClick()
{
    // Nothing is opened until an operation is chosen, since the capture depends on it:
    // GerarParcelasXML, for one, reads m_operacao to decide about the installments.
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a operação de nota fiscal antes de importar o arquivo XML."),
                        tmInformacao);
        return;
    }
    if (m_operacao.Status == QLatin1String("G")) {
        MostrarMensagem(QStringLiteral("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou "
                                       "\"Gerencial Contábil\"."),
                        tmInformacao);
        return;
    }
    const QString arquivo =
        EscolherArquivoAbrir(this, QStringLiteral("NFe|*.XML;*.xml"), QStringLiteral("Selecione o arquivo a importar"));
    // An empty path means the user closed the dialog, and the previous capture stays untouched.
    if (!arquivo.isEmpty())
        CapturarArquivoXML(arquivo);
}

// The flag is needed besides the pointer, as m_captura is already set while a file is still being
// checked, and also stays set after a run that critiques stopped.
bool TFormNFPedCompra::XMLCapturado() const { return m_captura && m_captura->Inserida; }

void TFormNFPedCompra::CapturarArquivoXML(const QString& Arquivo)
{
    // The steps below write straight into QueryNF fields, so the note has to be open, in edit and
    // new. Otherwise the call does nothing and gives no message.
    if (!QueryNF.Active() || !QueryNF.IsEditing() || !NotaNova())
        return;
    // The new file is read and checked on its own: one refused before it changes the note leaves the note with the
    // previous capture, its log and its file (kept at the save) as they were.
    const std::shared_ptr<TCapturaXML> anterior = m_captura;
    const QStringList logAnterior = m_logXML;
    const auto nova = std::make_shared<TCapturaXML>();
    // Installed before the file is read because the steps take their data from m_captura, not from
    // a parameter. The local pointers keep both captures alive until the guard has chosen between
    // them.
    m_captura = nova;
    m_logXML.clear();
    TCapturaXML& x = *nova;
    // Starting from true makes every early return, and any exception, take the guard's restoring
    // path. It turns false at the point where the note begins to change.
    bool recusado = true;
    // The log's tab is shown during the run and at its end (the note's calculation moves between tabs).
    QWidget* aba = nullptr;
    // The log's page is found by ancestry, so it may be moved to another tab or nested deeper.
    // With no such page aba stays null and the tab changes are skipped.
    for (int i = 0; i < PageControl1->count() && !aba; ++i)
        if (PageControl1->widget(i)->isAncestorOf(RichEditXML))
            aba = PageControl1->widget(i);
    if (aba)
        PageControl1->setCurrentWidget(aba);
    ProgressBar1->show();
    // Declared after the captures and the log copy it uses, so it runs before they are destroyed.
    // It covers each way out below, including an exception that leaves the function.
    const auto fim = qScopeGuard([&] {
        ProgressBar1->hide();
        if (recusado) {
            // Shown: why this file was refused, then the log the note still keeps.
            const QStringList recusa = std::exchange(m_logXML, logAnterior);
            m_captura = anterior;
            MostrarLogXML(recusa);
        } else {
            MostrarLogXML();
        }
        if (aba)
            PageControl1->setCurrentWidget(aba);
    });
    nfe::TNFeR leitor(x.NFe);
    // An empty answer means the file was accepted; any other text is the reason for the refusal,
    // shown in both the log and a message.
    const QString recusa = nfe::CarregarNFeRecebida(leitor, Arquivo);
    if (!recusa.isEmpty()) {
        AdicionarLogXML(Texto(QStringLiteral("! Arquivo XML não importado: ") + H(recusa), QStringLiteral("red"), true));
        MostrarMensagem(QStringLiteral("Arquivo XML não importado: ") + recusa, tmAdvertencia);
        return;
    }
    x.Bytes = leitor.XMLOriginal;
    try {
        // A file edited after signing, or carrying another note's protocol, is a critique like any other.
        const nfe::TConferenciaNFe conferencia = nfe::ConferirNFeRecebida(leitor);
        if (!conferencia.Critica.isEmpty()) {
            ++x.Criticas;
            AdicionarLogXML(Texto(QStringLiteral("! ") + H(conferencia.Critica), QStringLiteral("red"), true));
            // Returning with recusado still true drops this capture and its critique count, and
            // the guard puts the previous one back.
            return;
        }
        if (!ConferirXMLNota())
            return;
        // From here on the note changes: the previous capture is gone.
        recusado = false;
        // These steps depend on their order. The note is calculated from the received quantities,
        // so they come first. The file's installments and values replace what the calculation
        // produced, so they come after it: calculated last, the note would go back to the order's
        // figures.
        PreencherQuantidadesPedidoXML();
        CalcularNota();
        InserirNotaXML();
        ConfrontarNotaPedido();
        AdicionarLogXML(QStringLiteral("<hr>"));
        AdicionarLogXML(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!.<br>"));
        AdicionarLogXML(QStringLiteral("ANALISE AS MENSAGENS ACIMA, CONFIRME AS INFORMAÇÕES NA TELA E CLIQUE EM GRAVAR."));
    } catch (const EAbort&) {
        // The step that stopped said why (an entry quantity above the ordered one); what it changed stays.
    } catch (const std::exception& e) {
        // A failure after recusado was cleared keeps the new capture and whatever was already
        // changed. Inserida is then still false, unless the confrontation had finished, so the
        // file is not kept at the save.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- analysis ------------------------------------------------------------------------------------------------------

bool TFormNFPedCompra::ConferirXMLNota()
{
    // The checks do not stop at the first problem, so one run lists all of them. Two results come
    // out: the return value decides whether the order and the note may be touched, and Criticas
    // decides whether the file's values may enter the note.
    TCapturaXML& x = *m_captura;
    const nfe::TNFe& n = x.NFe;
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    // The supplier chosen on the note, not the file's emitter. Product codes, CFOP and CST are
    // looked up for this one, and a mismatch with the emitter is a critique of its own.
    const int fornecedorNota = QueryNF[u"nfparcod"].AsInteger();
    // Zero when no order is open; the product query then finds no order item to prefer a packaging
    // by.
    const int pedido = QueryPC.Active() && !QueryPC.IsEmpty() ? QueryPC[u"pccod"].AsInteger() : 0;
    // Both sides of a comparison are reduced to digits, so a mask in one of them makes no
    // difference.
    const QString cnpjEmitente = ExtrairDigitos(n.Emit.CNPJCPF);
    const QString serie = QString::number(n.Ide.serie);
    bool passou = true;

    // 1. The supplier's note entered already (an excluded one frees its number, as on leaving the number).
    if (ExisteRegistro(QStringLiteral("select nfnum from nf join par on nfparcod=parcod where parcnpjcpf=:0 and "
                                      "nfnum=:1 and nfserie=:2 and nfempparcod=:3 and coalesce(nfsta, '') <> 'EX'"),
                       QVariantList{cnpjEmitente, n.Ide.nNF, serie, empresa})) {
        // This critique leaves passou alone. The order's quantities are still filled and the note
        // calculated, but InserirNotaXML and ConfrontarNotaPedido then stop on the count and the
        // file's values stay out.
        ++x.Criticas;
        AdicionarLogXML(Texto(QStringLiteral("! NOTA: ") + QString::number(n.Ide.nNF) +
                                  QStringLiteral(" JÁ CADASTRADA NA BASE DE DADOS."),
                              QStringLiteral("red"), true));
    }
    // 2. The recipient is the logged company.
    const QString cnpjEmpresa =
        ExtrairDigitos(AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), empresa)
                           .toString());
    // The empty test matters: a company without a registered CNPJ and a file without a recipient's
    // would otherwise compare equal and pass.
    if (cnpjEmpresa.isEmpty() || cnpjEmpresa != ExtrairDigitos(n.Dest.CNPJCPF)) {
        ++x.Criticas;
        passou = false;
        AdicionarLogXML(Texto(QStringLiteral("! Este XML não está destinado à esta empresa. Destinatário no XML: ") +
                                  H(n.Dest.xNome),
                              QStringLiteral("red"), true));
        MostrarMensagem(QStringLiteral("Este XML não está destinada à esta empresa.\r\nDestinatário no XML:") +
                            n.Dest.xNome + QStringLiteral("\r\n") + QStringLiteral("Empresa Logada :    ") +
                            AbrirConsultaValor(QStringLiteral("select pardes from par where parcod =:0 "), empresa)
                                .toString(),
                        tmAdvertencia);
    }
    // 3. The note.
    AdicionarLogXML(QStringLiteral("<hr>"));
    AdicionarLogXML(Texto(QStringLiteral("1-NF: ") + QString::number(n.Ide.nNF) + u'-' +
                              n.Ide.dEmi.date().toString(QStringLiteral("dd/MM/yyyy")),
                          QStringLiteral("black"), true));
    AdicionarLogXML(QStringLiteral("<hr>"));
    // 4. The supplier: registered, and the order's.
    const QVariantList fornecedor =
        AbrirConsultaValor(QStringLiteral("select parcod,pardes,parcnpjcpf from forn join par on forparcod=parcod where "
                                          "parcnpjcpf=:0"),
                           cnpjEmitente)
            .toList();
    // With no row found the list is empty and its value converts to 0, which is the unregistered
    // case below.
    x.Fornecedor = fornecedor.value(0).toInt();
    if (x.Fornecedor > 0) {
        // A registered supplier is not enough: the note was opened for another one, and the
        // order's prices and product codes belong to that one.
        if (x.Fornecedor != fornecedorNota) {
            ++x.Criticas;
            passou = false;
            AdicionarLogXML(Texto(QStringLiteral("! O fornecedor do XML (") + H(fornecedor.value(1).toString()) +
                                      QStringLiteral(") não é o fornecedor do pedido de compra."),
                                  QStringLiteral("red"), true));
        }
    } else {
        ++x.Criticas;
        passou = false;
        AdicionarLogXML(Tabela(1200,
                               LinhaTabela({QStringLiteral("2 - FORNECEDOR"), QStringLiteral("CNPJ"),
                                            QStringLiteral("DESCRIÇÃO")},
                                           QStringLiteral("red"), true) +
                                   LinhaTabela({QStringLiteral("NAO CADASTR"), H(n.Emit.CNPJCPF), QStringLiteral(".")},
                                               QStringLiteral("red")),
                               true));
    }
    // 5. The products.
    AdicionarLogXML(QStringLiteral("<br><br>"));
    // This table stays open while the loop logs one or more rows for each item, and is closed
    // after it.
    AdicionarLogXML(Tabela(1200, LinhaTabela({QStringLiteral("3-PRODUTO"), QStringLiteral("CÓD"),
                                              QStringLiteral("DESCRIÇÃO                         ."),
                                              QStringLiteral("QT_XML * MULT = QT_ENTR_EST"), QStringLiteral("CFOP_XML"),
                                              QStringLiteral("CFOP_ENTR")},
                                             QStringLiteral("black"), true)));
    // The entry CFOP and PIS/COFINS code of each of the file's codes, looked up once a capture.
    TCFOPsEntrada cfops;
    // Keyed by the file's CST. An empty answer is stored as well, so a code without a counterpart
    // is queried once and still reported for each item that uses it.
    QHash<QString, QString> csts;
    ProgressBar1->setMaximum(int(n.Det.Count()));
    ProgressBar1->setValue(0);
    for (const TDetCollectionItem& d : n.Det) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        TCapturaXML::TProduto p;
        // The product of the supplier's code, at this supplier, and the packaging it enters in: the order item's
        // packaging, else the one holding the supplier's package, else the main one; ambiguous when the product has
        // several packagings for entry and none of these picks one. The multiplier is the supplier's package
        // (a box of 12 enters as 12 units), the packaging's own when the supplier has none.
        const QVariantList r =
            AbrirConsultaValor(
                QStringLiteral("select procod,prodes,coalesce(uvessegcod,0),uveun,uvemult,coalesce(fpemult,0),"
                               "count(*) over (partition by procod),"
                               "exists (select 1 from pci where pcipccod = a.ped and pcipcempparcod = a.emp and "
                               "pciprocod = procod and pciuvecod = uvecod) as pedido,"
                               "(uvemult = fpemult) as pacote from "
                               "(select cast(:0 as varchar) as cod, cast(:1 as integer) as forn, cast(:2 as integer) "
                               "as emp, cast(:3 as integer) as ped) a join pro on procod in (select fpeprocod from fpe "
                               "where fpeempparcod = a.emp and fpeforparcod = a.forn and fpecodproforn = a.cod union "
                               "select faeprocod from fae where faeempparcod = a.emp and faeforparcod = a.forn and "
                               "faecodproforn = a.cod) join uve on uveprocod = procod and uvedispentr = 'S' "
                               "left join fpe on fpeprocod = procod and fpeempparcod = a.emp and fpeforparcod = a.forn "
                               "order by procod, pedido desc, pacote desc nulls last, (uvetipo = 'P') desc, uvecod "
                               "limit 1"),
                QVariantList{d.Prod.cProd, fornecedorNota, empresa, pedido})
                .toList();
        // The columns are read by position, so a change in the select list has to be followed
        // here. Position 4 is the packaging's multiplier, 5 the supplier's, 6 the number of entry
        // packagings, 7 whether the order uses this one and 8 whether it equals the supplier's
        // package. The count is taken before the limit to one row.
        p.Codigo = r.value(0).toInt();
        if (p.Codigo <= 0) {
            ++x.Criticas;
            passou = false;
            AdicionarLogXML(LinhaTabela({QStringLiteral("NAO CADASTR"), H(d.Prod.cProd), H(d.Prod.xProd),
                                         QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")},
                                        QStringLiteral("red")));
            // The placeholder keeps Produtos in step with the file's items; without it each later
            // item would be paired with its neighbour's product.
            x.Produtos << p;
            continue;
        }
        p.Descricao = r.value(1).toString();
        p.SSeg = r.value(2).toInt();
        p.Unidade = r.value(3).toString();
        // With a supplier package of 12, five boxes are logged as 5 * 12 = 60. With no package, or
        // one of 0, the packaging's own multiplier is used.
        p.Mult = r.value(5).toDouble() > 0 ? r.value(5).toDouble() : r.value(4).toDouble();
        const double qCom = d.Prod.qCom;
        const QString quantidade = u' ' + Geral(qCom) + u' ' + H(d.Prod.uCom) + QStringLiteral(" * ") + Geral(p.Mult) +
                                   QStringLiteral(" = ") + Geral(qCom * p.Mult) + u' ' + H(p.Unidade);
        // Three packagings with one of them on the order are not ambiguous, as the query sorts
        // that one first. Three with none on the order and none equal to the supplier's package
        // are, and the row returned is then no more than a default.
        if (r.value(6).toInt() >= 2 && !r.value(7).toBool() && !r.value(8).toBool()) {
            ++x.Criticas;
            passou = false;
            AdicionarLogXML(LinhaTabela({QStringLiteral("! O produto: ") + H(p.Descricao) +
                                         QStringLiteral(" possui mais de uma embalagem disponível para entrada.")},
                                        QStringLiteral("red")));
        }
        // The checks go on after an ambiguous packaging, so one item can log several critiques and
        // raise the count by more than one.
        p.CFOP = cfops.Obter(empresa, fornecedorNota, d.Prod.CFOP);
        if (p.CFOP < 1) {
            ++x.Criticas;
            passou = false;
            AdicionarLogXML(LinhaTabela({QStringLiteral("! O produto: ") + H(p.Descricao) +
                                         QStringLiteral(" não possui um CFOP de entrada referente ao CFOP:") +
                                         H(d.Prod.CFOP)},
                                        QStringLiteral("red")));
        }
        // The file's PIS code is the lookup key, and the entry code found serves both PIS and
        // COFINS in InserirItensXML.
        const QString cstPis = dfe::CSTPISToStr(d.Imposto.PIS.CST);
        auto cst = csts.constFind(cstPis);
        if (cst == csts.cend())
            cst = csts.insert(cstPis, AbrirConsultaValor(QStringLiteral("select cstrevcstreverso from cst_reverso where "
                                                                        "cstrevempparcod =:0 and cstrevforparcod =:1 "
                                                                        "and cstrevcstcod =:2 "),
                                                         QVariantList{empresa, fornecedorNota, cstPis})
                                          .toString()
                                          .trimmed());
        p.CSTPis = *cst;
        if (p.CSTPis.isEmpty()) {
            ++x.Criticas;
            passou = false;
            AdicionarLogXML(LinhaTabela({QStringLiteral("! O produto: ") + H(p.Descricao) +
                                         QStringLiteral(" não possui um CST PIS/COFINS de entrada referente ao CST "
                                                        "PIS/COFINS:") +
                                         cstPis},
                                        QStringLiteral("red")));
        }
        // Logged for each registered product, including one that has just had critiques, so the
        // row by itself does not mean that the item passed.
        AdicionarLogXML(LinhaTabela({QStringLiteral("Ok<br>Tavoren"),
                                     H(d.Prod.cProd) + QStringLiteral("<br>") +
                                         Texto(QString::number(p.Codigo), QStringLiteral("green"), false),
                                     H(d.Prod.xProd) + QStringLiteral("<br>") +
                                         Texto(H(p.Descricao), QStringLiteral("green"), false),
                                     quantidade + QStringLiteral("<br>"), H(d.Prod.CFOP) + QStringLiteral("<br>"),
                                     QString::number(p.CFOP) + QStringLiteral("<br>")}));
        x.Produtos << p;
    }
    AdicionarLogXML(QStringLiteral("</table>"));
    // A file without items is turned down here even though no critique was counted for it.
    return passou && n.Det.Count() > 0;
}

// ---- the order's received quantities -------------------------------------------------------------------------------

void TFormNFPedCompra::PreencherQuantidadesPedidoXML()
{
    TCapturaXML& x = *m_captura;
    TDataSet& pci = QueryPCI;
    // A quantity still being typed is posted first, before the cursor moves away from its row.
    if (pci.IsEditing())
        pci.Post();
    // The order's items by product and sub-segment (the first of a key), read once: each file line goes straight to
    // its item.
    TControlesDesligados pausa(pci);
    // Maps product and sub-segment to a record number, so that file lines can jump to their order
    // item without a search.
    QHash<QPair<int, int>, int> itens;
    for (pci.First(); !pci.Eof(); pci.Next()) {
        const QPair<int, int> chave{pci[u"pciprocod"].AsInteger(), pci[u"pciuvessegcod"].AsInteger()};
        // When the order repeats a key, the first item receives the whole quantity and the others
        // stay at zero.
        if (!itens.contains(chave))
            itens.insert(chave, pci.RecNo());
        pci.Edit();
        // Each item is cleared first, since the loop below adds. A second capture over the same
        // order would otherwise count the first one's quantities again.
        pci[u"pciqtdeent"].SetAsFloat(0);
        pci.Post();
    }
    AdicionarLogXML(QStringLiteral("<hr>"));
    AdicionarLogXML(QStringLiteral("PREENCHENDO QUANTIDADES ATENDIDAS PELA NOTA."));
    AdicionarLogXML(QStringLiteral("<hr>"));
    AdicionarLogXML(Tabela(800, QStringLiteral("<tr>") + Celula(QStringLiteral("CÓDIGO"), 100) +
                                    Celula(QStringLiteral("DESCRICAO"), 500) +
                                    Celula(QStringLiteral("QTDE NO PEDIDO"), 100) +
                                    Celula(QStringLiteral("QTDE NA NOTA"), 100) + QStringLiteral("</tr>")));
    // Produtos and Det have the same length and order here, because ConferirXMLNota appended one
    // entry for each file item.
    for (int k = 0; k < x.Produtos.size(); ++k) {
        const TCapturaXML::TProduto& p = x.Produtos[k];
        const TDetCollectionItem& d = x.NFe.Det[k];
        if (p.Codigo <= 0)
            continue;
        const auto item = itens.constFind({p.Codigo, p.SSeg});
        if (item != itens.constEnd()) {
            pci.SetRecNo(*item);
            pci.Edit();
            // Added, not assigned: two file lines of one product with 10 and 5 give 15. The
            // quantity is in the file's own unit, without the multiplier, as in the nfiqtde of the
            // scratch item.
            pci[u"pciqtdeent"].SetAsFloat(pci[u"pciqtdeent"].AsFloat() + double(d.Prod.qCom));
            pci.Post();
            AdicionarLogXML(LinhaTabela({QString::number(p.Codigo), H(pci[u"prodes"].AsString()),
                                         Numero(pci[u"pciqtde"].AsFloat()), Numero(d.Prod.qCom)}));
        } else {
            // A product outside the order is reported in red but is not a critique, so the import
            // goes on. The confrontation walks the note's items, so a file product with no item
            // there is passed over.
            AdicionarLogXML(LinhaTabela({H(d.Prod.cProd),
                                         H(d.Prod.xProd) + QStringLiteral("<br> não está presente nesse pedido de compra."),
                                         QStringLiteral("0"), Numero(d.Prod.qCom)},
                                        QStringLiteral("red")));
            AdicionarLogXML(Texto(QStringLiteral("! O produto:") + H(d.Prod.cProd) + QStringLiteral(" - ") +
                                      H(d.Prod.xProd) + QStringLiteral(" não está presente nesse pedido de compra."),
                                  QStringLiteral("red"), false));
        }
    }
    AdicionarLogXML(QStringLiteral("</table>"));
}

// ---- the file's note into scratch copies ---------------------------------------------------------------------------

void TFormNFPedCompra::InserirNotaXML()
{
    TCapturaXML& x = *m_captura;
    AdicionarLogXML(QStringLiteral("<br>"));
    AdicionarLogXML(Texto(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: ") + QString::number(x.Criticas),
                          QStringLiteral("black"), true));
    // The count is logged even when it is zero, and any critique ends the step here with the
    // scratch copies empty and the installments untouched.
    if (x.Criticas != 0)
        return;
    AdicionarLogXML(QStringLiteral("<br>"));
    AdicionarLogXML(Texto(QStringLiteral("INSERINDO NOTA XML"), QStringLiteral("black"), true));
    // The totals add up the merged items, so InserirItensXML has to run before TotalizarNotaXML.
    InserirCabecalhoXML();
    InserirItensXML();
    TotalizarNotaXML();
    GerarParcelasXML();
}

void TFormNFPedCompra::InserirCabecalhoXML()
{
    TCapturaXML& x = *m_captura;
    const nfe::TNFe& n = x.NFe;
    QVariantHash& c = x.Cabecalho;
    c[QStringLiteral("nfempparcod")] = QueryNF[u"nfempparcod"].AsInteger();
    c[QStringLiteral("nfparcod")] = x.Fornecedor;
    c[QStringLiteral("nfnum")] = n.Ide.nNF;
    c[QStringLiteral("nfserie")] = QString::number(n.Ide.serie);
    c[QStringLiteral("nfdemi")] = n.Ide.dEmi.date();
    // The exit date may be missing from the file; the issue date then stands in for it, so the
    // note does not receive an invalid date.
    c[QStringLiteral("nfdsai")] = n.Ide.dSaiEnt.isValid() ? n.Ide.dSaiEnt.date() : n.Ide.dEmi.date();
    c[QStringLiteral("nfnfechave")] = n.infNFe.Id;
    const nfe::TProcNFe& p = n.procNFe;
    // Without a protocol number none of these keys is created, and the confrontation, which skips
    // missing keys, leaves the note's protocol fields alone.
    if (!p.nProt.isEmpty()) {
        c[QStringLiteral("nfs_ws_retorno_infprot_nprot")] = p.nProt;
        // Stored as formatted text, so it is copied to the note's field as a string and not as a
        // date.
        c[QStringLiteral("nfs_ws_retorno_infprot_dhrecbto")] = p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        c[QStringLiteral("nfs_ws_retorno_infprot_msg")] = p.xMotivo;
        c[QStringLiteral("nfs_ws_retorno_infprot_tpamb")] = dfe::TpAmbToStr(p.tpAmb);
        c[QStringLiteral("nfs_ws_retorno_infprot_veraplic")] = p.verAplic;
        c[QStringLiteral("nfs_ws_retorno_infprot_digval")] = p.digVal;
        c[QStringLiteral("nfs_ws_retorno_infprot_cstat")] = QString::number(p.cStat);
    }
}

void TFormNFPedCompra::InserirItensXML()
{
    TCapturaXML& x = *m_captura;
    // Defaults from a single fixed row, read once for all items. If the row is missing the list is
    // empty and each value converts to 0.
    const QVariantList gt = AbrirConsultaValor(QStringLiteral("select gtpauta,gtpautaret,gtpercrbcicms,gtpercrbcicmsret,"
                                                              "gtaliqiva,gtaliqicmsret from GT where gtcod = 1"))
                                .toList();
    // The emitter's tax regime decides which code an item carries: CSOSN under Simples Nacional,
    // origin plus CST otherwise. The code that does not apply stays empty and replaces the order's
    // as such.
    const bool simples = x.NFe.Emit.CRT == nfe::crtSimplesNacional;
    for (int k = 0; k < x.Produtos.size(); ++k) {
        const TCapturaXML::TProduto& p = x.Produtos[k];
        const TDetCollectionItem& d = x.NFe.Det[k];
        // Items of one product and packaging are one scratch item: their amounts add up.
        auto item = std::find_if(x.Itens.begin(), x.Itens.end(), [&](const TCapturaXML::TItem& i) {
            return i.Produto == p.Codigo && i.SSeg == p.SSeg;
        });
        if (item == x.Itens.end()) {
            TCapturaXML::TItem novo;
            novo.Produto = p.Codigo;
            novo.SSeg = p.SSeg;
            // Each field starts with a value, so one that the tax case below does not fill reaches
            // the note as 0 in place of the order's value.
            for (const char* c : kCamposItem)
                novo.Valores[QLatin1String(c)] = 0.0;
            for (const char* c : kTextosItem)
                novo.Valores[QLatin1String(c)] = QString();
            x.Itens << novo;
            // Appending may move the list's storage, so the iterator is taken again from the end.
            item = x.Itens.end() - 1;
        }
        QVariantHash& v = item->Valores;
        // Amounts go through soma, while rates, codes and the multiplier are assigned. Two merged
        // lines of 100 and 50 give an nfivt of 150, but with rates of 18 and 12 the second line's
        // 12 is what remains.
        const auto soma = [&v](const char* c, double valor) {
            v[QLatin1String(c)] = v.value(QLatin1String(c)).toDouble() + valor;
        };
        const auto num = [&v](const char* c) { return v.value(QLatin1String(c)).toDouble(); };
        v[QStringLiteral("nfipuvemult")] = p.Mult;
        v[QStringLiteral("nfipuveun")] = QString(d.Prod.uCom);
        soma("nfiqtde", d.Prod.qCom);
        soma("nfivt", d.Prod.vProd);
        soma("nfivdesc", d.Prod.vDesc);
        v[QStringLiteral("nfigtcfopcod")] = double(p.CFOP);
        const nfe::TICMS& icms = d.Imposto.ICMS;
        if (!simples) {
            // The origin digit comes before the two digits of the CST: origin 0 with CST 60 gives
            // 060.
            v[QStringLiteral("nfigtcst")] = dfe::OrigToStr(icms.orig) + dfe::CSTICMSToStr(icms.CST);
            switch (icms.CST) {
            case dfe::cst40:
            case dfe::cst41:
            case dfe::cst50:
                // An exempt line adds its own value: merged lines keep each other's exempt amounts.
                v[QStringLiteral("nfialiqicms")] = 0.0;
                v[QStringLiteral("nfivbcicms")] = 0.0;
                soma("nfivisento", d.Prod.vProd);
                break;
            case dfe::cst60:
                v[QStringLiteral("nfialiqicms")] = 0.0;
                v[QStringLiteral("nfivbcicms")] = 0.0;
                // For CST 60 the tax was withheld in an earlier operation, so the base and the
                // value come from the file's retained fields and not from vBCST and vICMSST, which
                // the general case uses.
                soma("nfivbcicmsret", icms.vBCSTRet);
                soma("nfivret", icms.vICMSSTRet);
                break;
            case dfe::cst00: case dfe::cst10: case dfe::cst20: case dfe::cst30: case dfe::cst45: case dfe::cst51:
            case dfe::cst70: case dfe::cst80: case dfe::cst81: case dfe::cst90: case dfe::cstPart10:
            case dfe::cstPart90: case dfe::cstRep41:
                // When the base is a fixed price list, none of the ICMS amounts or rates of the
                // line is taken and the fields keep what they had.
                if (icms.modBC != nfe::dbiPauta) {
                    v[QStringLiteral("nfialiqicms")] = double(icms.pICMS);
                    soma("nfivbcicms", icms.vBC);
                    // The document's own ICMS, as the file states it.
                    soma("nfivlicms", icms.vICMS);
                    soma("nfivbcicmsret", icms.vBCST);
                    v[QStringLiteral("nfigtaliqicmsret")] = double(icms.pICMSST);
                    soma("nfivret", icms.vICMSST);
                }
                break;
            default:
                break;
            }
            // Worked out again for each line from the running totals, and so assigned, not summed.
            // A value of 150 with a discount of 10 and a base of 100 leaves 40; without any base,
            // all of the value less the discount counts here.
            v[QStringLiteral("nfivoutros")] = num("nfivt") - num("nfivdesc") - num("nfivbcicms");
            v[QStringLiteral("nfigtpauta")] = gt.value(0).toDouble();
            v[QStringLiteral("nfigtpautaret")] = gt.value(1).toDouble();
            v[QStringLiteral("nfigtpercrbcicms")] = gt.value(2).toDouble();
            v[QStringLiteral("nfigtpercrbcicmsret")] = gt.value(3).toDouble();
            v[QStringLiteral("nfigtaliqiva")] = gt.value(4).toDouble();
            // The file's own substitution rate wins, and the default is a fallback for when it
            // brought none.
            if (num("nfigtaliqicmsret") == 0)
                v[QStringLiteral("nfigtaliqicmsret")] = gt.value(5).toDouble();
        } else {
            v[QStringLiteral("nfigtcsosncod")] = dfe::CSOSNToStr(icms.CSOSN);
            v[QStringLiteral("nfipcredsn")] = double(icms.pCredSN);
            v[QStringLiteral("nfivcredicmssn")] = double(icms.vCredICMSSN);
            v[QStringLiteral("nfialiqicms")] = double(icms.pICMS);
            soma("nfivbcicms", icms.vBC);
            soma("nfivlicms", icms.vICMS);
        }
        v[QStringLiteral("nfiipi_cst")] = nfe::CSTIPIToStr(d.Imposto.IPI.CST);
        v[QStringLiteral("nfipercipi")] = double(d.Imposto.IPI.pIPI);
        // Merged lines add their IPI as they add their values.
        soma("nfivipi", d.Imposto.IPI.vIPI);
        // The code is the entry counterpart found by ConferirXMLNota, while the rates and amounts
        // below are the supplier's as the file states them.
        v[QStringLiteral("nfipis_cst")] = p.CSTPis;
        v[QStringLiteral("nfipis_aliqvalor")] = double(d.Imposto.PIS.pPIS);
        v[QStringLiteral("nfipis_percred")] = 0.0;
        soma("nfipis", d.Imposto.PIS.vPIS);
        v[QStringLiteral("nficofins_cst")] = p.CSTPis;
        v[QStringLiteral("nficofins_aliqvalor")] = double(d.Imposto.COFINS.pCOFINS);
        v[QStringLiteral("nficofins_percred")] = 0.0;
        soma("nficofins", d.Imposto.COFINS.vCOFINS);
    }
}

void TFormNFPedCompra::TotalizarNotaXML()
{
    TCapturaXML& x = *m_captura;
    const nfe::TICMSTot& t = x.NFe.Total.ICMSTot;
    QVariantHash& c = x.Cabecalho;
    // Taken from the file's totals block and not summed from the items, so the note shows what the
    // supplier declared even where the two differ by rounding.
    c[QStringLiteral("nfbcicms")] = double(t.vBC);
    c[QStringLiteral("nfvicms")] = double(t.vICMS);
    c[QStringLiteral("nfbcicmssub")] = double(t.vBCST);
    c[QStringLiteral("nfvicmssub")] = double(t.vST);
    c[QStringLiteral("nfvp")] = double(t.vProd);
    c[QStringLiteral("nfvf")] = double(t.vFrete);
    c[QStringLiteral("nfvs")] = double(t.vSeg);
    c[QStringLiteral("nfvipi")] = double(t.vIPI);
    c[QStringLiteral("nfvodesc")] = double(t.vDesc);
    // Two similar names with different sources: nfvodesp is the file's other expenses, while
    // nfvoutros is the sum of the items' nfivoutros, computed below.
    c[QStringLiteral("nfvodesp")] = double(t.vOutro);
    c[QStringLiteral("nfvc")] = double(t.vNF);
    // The sums over the merged items (each amount once).
    double isento = 0, outros = 0;
    for (const TCapturaXML::TItem& i : x.Itens) {
        isento += i.Valores.value(QStringLiteral("nfivisento")).toDouble();
        outros += i.Valores.value(QStringLiteral("nfivoutros")).toDouble();
    }
    c[QStringLiteral("nfvisento")] = isento;
    c[QStringLiteral("nfvoutros")] = outros;
}

void TFormNFPedCompra::GerarParcelasXML()
{
    TCapturaXML& x = *m_captura;
    // The order's installments stay when the operation does not generate them, when the file lists
    // no duplicates or when the dataset is closed.
    if (!m_operacao.GeraCPR || x.NFe.Cobr.Dup.Count() == 0 || !QueryNFPg.Active())
        return;
    // The billing type comes from the supplier's record, as one is needed for each installment. If
    // there is none the method leaves before deleting, so the note is not left without
    // installments.
    const int cobranca =
        AbrirConsultaValor(QStringLiteral("select fortccod from forn where forparcod =:0"), x.Fornecedor).toInt();
    if (cobranca <= 0)
        return;
    // The file's duplicates are the note's installments: they replace the order's (appended to them the note
    // would owe twice), numbered in the file's order; the installment checks of the save then apply.
    ExcluirTodosRegistros(&DsNFPg);
    int numero = 0;
    for (const nfe::TDupCollectionItem& d : x.NFe.Cobr.Dup) {
        QueryNFPg.Append();
        // Incremented before use, so the first duplicate becomes installment 1. The duplicate's
        // number in the file is not used.
        QueryNFPg[u"nfpgcod"].SetAsInteger(++numero);
        QueryNFPg[u"nfpgtccod"].SetAsInteger(cobranca);
        QueryNFPg[u"nfpgv"].SetAsFloat(d.vDup);
        QueryNFPg[u"nfpgdvenc"].SetValue(d.dVenc.date());
        QueryNFPg.Post();
    }
}

// ---- confrontation -------------------------------------------------------------------------------------------------

void TFormNFPedCompra::ConfrontarNotaPedido()
{
    TCapturaXML& x = *m_captura;
    AdicionarLogXML(QStringLiteral("<br>"));
    AdicionarLogXML(Texto(QStringLiteral("CONFRONTANDO NOTA COM PEDIDO DE COMPRA: "), QStringLiteral("black"), true));
    if (x.Criticas != 0)
        return;
    TDataSet& nf = QueryNF;
    // The header: keys, dates, access key and the protocol (a file without one leaves them as they are).
    for (const char* c : kCabecalho) {
        // Written before the items on purpose, because the item loop stamps these new keys on each
        // row.
        const auto v = x.Cabecalho.constFind(QLatin1String(c));
        if (v != x.Cabecalho.cend())
            nf[c].SetValue(*v);
    }
    // The items.
    AdicionarLogXML(QStringLiteral("<hr>"));
    AdicionarLogXML(QStringLiteral("CONFRONTANDO ITENS DA NOTA"));
    AdicionarLogXML(QStringLiteral("<hr>"));
    const int pedido = QueryPC.Active() && !QueryPC.IsEmpty() ? QueryPC[u"pccod"].AsInteger() : 0;
    // The file's items by product and sub-segment (the first of a key, as a search from the start finds it).
    QHash<QPair<int, int>, const TCapturaXML::TItem*> doArquivo;
    // Keeps pointers and not copies, which holds as long as x.Itens is left as it is until the
    // loop ends.
    for (const TCapturaXML::TItem& i : x.Itens)
        if (!doArquivo.contains({i.Produto, i.SSeg}))
            doArquivo.insert({i.Produto, i.SSeg}, &i);
    TDataSet& nfi = QueryNFI;
    TControlesDesligados pausa(nfi);
    for (nfi.First(); !nfi.Eof(); nfi.Next()) {
        // Each note item gets its heading in the log, so one the file does not carry appears as a
        // heading with no table under it.
        AdicionarLogXML(Tabela(600, QStringLiteral("<tr>") + Celula(nfi[u"nfipprocod"].AsString(), 100) +
                                        Celula(H(nfi[u"prodes"].AsString()), 500) + QStringLiteral("</tr>"),
                               true));
        const TCapturaXML::TItem* item =
            doArquivo.value({nfi[u"nfipprocod"].AsInteger(), nfi[u"nfipuvessegcod"].AsInteger()});
        // An item the file does not carry keeps the order's values.
        if (!item)
            continue;
        const QVariantHash& v = item->Valores;
        nfi.Edit();
        // The file has just replaced the header's supplier, number and series, so the row's keys
        // are rewritten from it. Otherwise the items would still point to the note's earlier keys.
        CarimbarChavesNota(nfi, QStringLiteral("nfi"), nf[u"nfempparcod"].Value(), nf[u"nfparcod"].Value(),
                           nf[u"nfnum"].Value(), nf[u"nfserie"].Value());
        nfi[u"nfippcod"].SetAsInteger(pedido);
        AdicionarLogXML(Tabela(650));
        // Compared as formatted text, so a difference beyond the fourth decimal is ignored:
        // 33.33333 and 33.33334 both read 33,3333. A quantity of zero gives a price of 0 and no
        // division.
        const auto unitario = [](double total, double qtde) {
            return FormatFloat(QStringLiteral("#,##0.0000"), qtde != 0 ? total / qtde : 0);
        };
        // Both prices are worked out before the field loop, which overwrites nfivt and nfiqtde
        // with the file's values; after it they would match. The text doArquivo hides the map of
        // the same name within this block.
        const QString doPedido = unitario(nfi[u"nfivt"].AsFloat(), nfi[u"nfiqtde"].AsFloat());
        const QString doArquivo = unitario(v.value(QStringLiteral("nfivt")).toDouble(),
                                           v.value(QStringLiteral("nfiqtde")).toDouble());
        if (doPedido != doArquivo)
            RegistrarDivergencia(QStringLiteral("Valor Unitário"), doPedido, doArquivo, true);
        // The table opened above is still open, so each divergence becomes a row of it, in the
        // order of kCamposItem.
        for (const char* c : kCamposItem)
            ConfrontarCampo(nfi, QLatin1String(c), v.value(QLatin1String(c)));
        AdicionarLogXML(QStringLiteral("</table>"));
        nfi.Post();
    }
    // The totals.
    AdicionarLogXML(QStringLiteral("<hr>"));
    AdicionarLogXML(QStringLiteral("CONFRONTANDO TOTAIS DA NOTA"));
    AdicionarLogXML(QStringLiteral("<hr>"));
    AdicionarLogXML(Tabela(650));
    // Totals are written last, after all item rows are posted, so in this method nothing replaces
    // the file's figures afterwards.
    for (const char* c : kTotais)
        ConfrontarCampo(nf, QLatin1String(c), x.Cabecalho.value(QLatin1String(c)));
    AdicionarLogXML(QStringLiteral("</table>"));
    // Set at the very end: an exception during the confrontation leaves it false, and
    // PrepararXMLCapturado then has nothing to keep.
    x.Inserida = true;
}

void TFormNFPedCompra::ConfrontarCampo(TDataSet& Nota, const QString& Campo, const QVariant& Arquivo)
{
    TField& f = Nota[Campo];
    QString nota, arquivo;
    bool difere;
    // The type of the file's value, not of the field, chooses the comparison, so the scratch
    // copies have to store amounts as numbers and codes as text.
    if (Numerico(Arquivo)) {
        const double a = f.AsFloat(), b = Arquivo.toDouble();
        // Both sides are rounded to four decimals: 10.00004 and 10 count as equal, while 10.0001
        // and 10 do not.
        difere = ArredondarValor(a, 4) != ArredondarValor(b, 4);
        // A null field is passed on as empty text and logged as a dash, which keeps it apart from
        // a real zero.
        nota = f.IsNull() ? QString() : Geral(ArredondarValor(a, 4));
        arquivo = Geral(ArredondarValor(b, 4));
    } else {
        nota = f.AsString().trimmed();
        arquivo = Arquivo.toString().trimmed();
        difere = nota != arquivo;
    }
    if (difere)
        RegistrarDivergencia(f.DisplayLabel(), nota, arquivo, false);
    // Written whether or not a difference was logged, and as the file gave it, so decimals that
    // the comparison rounded away still reach the note.
    f.SetValue(Arquivo);
}

void TFormNFPedCompra::RegistrarDivergencia(const QString& Rotulo, const QString& Pedido, const QString& Arquivo,
                                            bool Erro)
{
    const QString cor = Erro ? QStringLiteral("background-color:red;color:red;")
                             : QStringLiteral("background-color:yellow;color:black;");
    // A dash keeps both lines of the cell visible when one side is empty; other text is escaped
    // here, so callers pass it raw.
    const auto vazio = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" - ") : H(t); };
    // Produces one table row, so it has to be called while the item's or the totals' table is open
    // in the log.
    AdicionarLogXML(QStringLiteral("<tr>") +
                    Celula(QStringLiteral("!"), 50, QStringLiteral("font-weight: bold;text-align:center;") + cor) +
                    Celula(QStringLiteral("Divergencia: ") + kAspas + H(Rotulo) + kAspas, 200) +
                    Celula(QStringLiteral("Pedido<br>Nota"), 200) +
                    Celula(vazio(Pedido) + QStringLiteral("<br>") + vazio(Arquivo), 200) + QStringLiteral("</tr>"));
}

// ---- the log -------------------------------------------------------------------------------------------------------

void TFormNFPedCompra::AdicionarLogXML(const QString& Texto, bool Div)
{
    // Each call adds one fragment. With Div the text becomes a block of its own; without it, it
    // can be a piece of an open table, where a wrapping block would break the rows.
    m_logXML << (Div ? QStringLiteral("<div>") + Texto + QStringLiteral("</div>") : Texto);
}

void TFormNFPedCompra::LimparLogXML()
{
    m_logXML.clear();
    if (RichEditXML)
        RichEditXML->clear();
}

void TFormNFPedCompra::MostrarLogXML(const QStringList& Recusa)
{
    if (!RichEditXML)
        return;
    QString html = Recusa.join(u'\n');
    // The heading separates the refusal from the log still kept. It is left out when there was no
    // earlier log, or when the run was not refused.
    if (!Recusa.isEmpty() && !m_logXML.isEmpty())
        html += QStringLiteral("<hr>") +
                Texto(QStringLiteral("A NOTA CONTINUA COMO ESTAVA. REGISTRO DA CAPTURA ANTERIOR:"), QStringLiteral("black"),
                      true);
    html += m_logXML.join(u'\n');
    // The whole document is rebuilt from the list on every call, so a table opened in one fragment
    // and closed in a later one is parsed as one piece.
    RichEditXML->setHtml(QStringLiteral("<html><body style = 'font-size:15px;' >") + html +
                         QStringLiteral("</body></html>"));
    // The result is at the end of the log, so the view is scrolled down to it.
    RichEditXML->verticalScrollBar()->setValue(RichEditXML->verticalScrollBar()->maximum());
}

// ---- kept at the save ----------------------------------------------------------------------------------------------

std::unique_ptr<TXMLEntradaGuardado> TFormNFPedCompra::PrepararXMLCapturado()
{
    // A file that was read but whose values did not enter the note gives an empty pointer, which
    // GravarXMLCapturado accepts.
    if (!XMLCapturado())
        return {};
    // Built from the original bytes and not from the parsed note, because writing the XML again
    // could change what the signature covers.
    auto arquivo = std::make_unique<TXMLEntradaGuardado>(m_captura->NFe.Ide.dEmi.date(), m_captura->NFe.infNFe.Id,
                                                         m_captura->Bytes);
    arquivo->Preparar();
    return arquivo;
}

void TFormNFPedCompra::GravarXMLCapturado(TXMLEntradaGuardado* Arquivo)
{
    // Cleared first, whatever the confirmation returns, so XMLCapturado is false from here on and
    // a later save does not keep the same file again.
    m_captura.reset();
    const QString falha = Arquivo ? Arquivo->Confirmar() : QString();
    // By now the note is committed, so a failure to keep the file is shown as a warning and undoes
    // nothing.
    if (!falha.isEmpty())
        MostrarMensagem(falha, tmAdvertencia);
}

} // namespace tavoren
