// The supplier's NF-e file read into an incoming complement: through the goods entry's door (the reader refuses what
// is no NF-e to read, then the signature and the protocol of this key are checked) before anything of it is used;
// then the note not entered yet, its supplier registered, its recipient this company, and every item a product of the
// supplier's codes among the base invoice's lines. Only then do its figures fill the lines and the header, and its
// protocol the NF-e row. Logged in the processing window; a refusal closes it and is shown.

#include "UnComplICMS.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormProcesso.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "nfe/model/NFeConversao.h"
#include "nfe/model/NFeR.h"
#include "nfe/model/NFeRConferencia.h"

#include <QToolButton>

#include <stdexcept>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// The tipo values used in this unit are 0 for progress, 1 for problems and 3 for success. With no
// processing window open, FormProcesso() gives null and the message is simply dropped.
void registrar(const QString& texto, int tipo)
{
    if (TFormProcesso* p = FormProcesso())
        p->EscreverMensagem(texto, tipo);
}

// Ends the import from any depth: the exception leaves importar and ImportarArquivoXML catches it
// and shows its text. Being noreturn, it lets the checks below call it without a return after it.
// The text travels as UTF-8, which the catch decodes with fromUtf8.
[[noreturn]] void recusar(const QString& motivo)
{
    registrar(motivo, 1);
    throw std::runtime_error(motivo.toStdString());
}

QString E(const QString& t, int largura)
{
    return AlinharTexto(t, largura, u'e', true);
}

// An amount of the model as the exact decimal it holds.
TDecimal D(const dfe::Currency& c)
{
    return TDecimal::DeDecimilesimos(c.bruto());
}

const QString kTracos = QString(33, u'-');

} // namespace

void TFormComplICMS::tbImportarXMLClick()
{
    // Only a complement still being inserted, and an incoming one, may take figures from a file.
    // ImportarArquivoXML repeats the test because it is public and can be called without this
    // button.
    if (!QueryNF.Active() || QueryNF.State() != TDataSetState::dsInsert || m_modo != mEntrada)
        return;
    carregarOperacao();
    // Tested in this order, and the first one missing ends the click with its own message. A code
    // of zero or below counts as not chosen. The base invoice matters most to what follows, since
    // the file's items are looked up among its lines.
    for (auto [campo, mensagem] :
         {std::pair{u"nfparcod", "Selecione o Fornecedor da Nota fiscal Base antes de importar o arquivo XML."},
          {u"nfdevolnfcod", "Selecione a Nota fiscal Base antes de importar o arquivo XML."},
          {u"nfopnfcod", "Selecione a operação de nota fiscal antes de importar o arquivo XML."}})
        if (QueryNF[campo].AsInteger() <= 0) {
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
            return;
        }
    if (m_operacao.Status == u"G"_s) {
        MostrarMensagem(u"Só é possivel importar arquivos XML se a operação for \"Contábil\" ou \"Gerencial Contábil\"."_s,
                        tmAdvertencia);
        return;
    }
    const QString arquivo = EscolherArquivoAbrir(this, u"NFe|*.XML;*.xml"_s, u"Selecione o arquivo a importar"_s);
    if (!arquivo.isEmpty())
        ImportarArquivoXML(arquivo);
}

void TFormComplICMS::ImportarArquivoXML(const QString& Arquivo)
{
    if (!QueryNF.Active() || QueryNF.State() != TDataSetState::dsInsert || m_modo != mEntrada)
        return;
    // Disabled while the import runs, so that a second click cannot start another over the same
    // lines.
    tbImportarXML->setEnabled(false);
    try {
        TProcessamento([&] { importar(Arquivo); }).Executar();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after a success and after a refusal alike, because the catch does not rethrow.
    // Nothing else in this method touches the button disabled above, so an early return placed
    // before this call would skip its update.
    DsNFStateChange();
}

// Everything down to the second loop over the items only reads and checks; the first write to the
// complement is the Edit in that loop. A new check belongs before it, so that a refusal leaves
// what the clerk typed untouched.
void TFormComplICMS::importar(const QString& Arquivo)
{
    // Filled through leitor, which is built on it, so n must be declared first and outlive the
    // reader.
    nfe::TNFe n;
    nfe::TNFeR leitor(n);
    const QString carga = nfe::CarregarNFeRecebida(leitor, Arquivo);
    if (!carga.isEmpty())
        recusar(carga);
    // Kept beyond this test because its two results differ: Critica stops the import, while
    // Autorizada decides further down whether the protocol is copied.
    const nfe::TConferenciaNFe conferencia = nfe::ConferirNFeRecebida(leitor);
    if (!conferencia.Critica.isEmpty())
        recusar(conferencia.Critica);

    const QString cnpjEmitente = dfe::SomenteDigitos(n.Emit.CNPJCPF);
    const QString numero = QString::number(n.Ide.nNF), serie = QString::number(n.Ide.serie);
    // The same issuer, number and series make a duplicate, whichever screen entered the note; rows
    // with status EX do not count.
    if (ExisteRegistro(banco(),
                       u"select nfnum from nf join par on nfparcod=parcod where parcnpjcpf=:0 and nfnum=:1 and nfserie=:2 "
                       "and nfsta <> 'EX' "_s,
                       QVariantList{cnpjEmitente, n.Ide.nNF, serie}))
        recusar(u"! NOTA: "_s + numero + u" JÁ CADASTRADA NA BASE DE DADOS."_s);
    // The join with forn means that a CNPJ registered in par but not as a supplier is refused too.
    // No row found converts to 0.
    const int fornecedor =
        AbrirConsultaValor(banco(), u"select parcod from par join forn on parcod=forparcod where parcnpjcpf =:0"_s,
                           cnpjEmitente)
            .toInt();
    if (fornecedor <= 0)
        recusar(u"! Fornecedor: "_s + n.Emit.CNPJCPF + u" - "_s + n.Emit.xNome + u" não encontrado."_s);
    const QVariantList empresa =
        AbrirConsultaValor(banco(), u"select parcnpjcpf,pardes from par where parcod = :0"_s, m_empresa).toList();
    const QString cnpjEmpresa = empresa.value(0).toString().trimmed();
    // Both sides are reduced to digits, so punctuation in the register or in the file does not
    // cause a refusal.
    if (dfe::SomenteDigitos(n.Dest.CNPJCPF) != dfe::SomenteDigitos(cnpjEmpresa))
        recusar(u"Este XML não está destinada à esta empresa.\r\nDestinatário no XML:"_s + n.Dest.CNPJCPF + u" - "_s
                + n.Dest.xNome + u"\r\n"_s + u"Empresa Logada :    "_s + cnpjEmpresa + u" - "_s
                + empresa.value(1).toString().trimmed());

    registrar(u"1-NF: "_s + numero + u'-' + n.Ide.dEmi.date().toString(u"dd/MM/yyyy"_s), 0);
    registrar(u"Validando Produtos"_s, 0);
    // Bound as :0 in both product queries. A product registered under the supplier's code but
    // absent from this invoice's lines therefore counts as not found.
    const int base = QueryNF[u"nfdevolnfcod"].AsInteger();
    // The company's product and packaging of a supplier's code among the base invoice's lines.
    const QString produtos = u"from pro join uve on uveprocod = procod and uvedispentr = 'S' join marcas on "
                             "promarcascod = marcascod join fpe on fpeprocod = procod join nfi on nfinfcod = :0 and "
                             "nfiprocod = procod and nfiuvecod = uvecod where fpecodproforn = :1 and fpeforparcod = :2 "
                             "and fpeempparcod = :3"_s;
    // The loop goes on after a missing product, so the log lists every one of them and the clerk
    // can deal with them in one pass.
    bool faltando = false;
    for (int k = 0; k < n.Det.Count(); ++k) {
        const nfe::TDetCollectionItem& d = n.Det[k];
        const QString codigo = d.Prod.cProd.trimmed();
        const QVariantList p = AbrirConsultaValor(banco(),
                                                  u"select procod,prodes,       uvemult,fpemult,uveun,proncm "_s + produtos,
                                                  QVariantList{base, codigo, fornecedor, m_empresa})
                                   .toList();
        if (p.value(0).toInt() <= 0) {
            faltando = true;
            registrar(u"NAO CADASTRADO - "_s + E(codigo, 8) + u" - "_s + E(d.Prod.xProd.left(55), 55), 1);
            registrar(kTracos, 1);
            continue;
        }
        registrar(E(u"Ok"_s, 14) + u" - "_s + codigo + u" - "_s + d.Prod.xProd, 3);
        registrar(E(u"Tavoren"_s, 11) + u" - "_s + E(p.value(0).toString(), 8) + u" - "_s + E(p.value(1).toString(), 55),
                  3);
        registrar(kTracos, 3);
    }
    if (faltando) {
        registrar(u"Produtos do XML não encontrados entre os da nota base: nada foi importado."_s, 1);
        // Returns rather than calling recusar: no exception is thrown, so no warning box follows
        // and the reasons are read in the log.
        return;
    }

    registrar(u"+---------------------------+"_s, 0);
    registrar(u"Inserindo nota"_s, 0);
    // The issuer's tax regime decides which ICMS group is read for all the items: CSOSN and credit
    // for Simples Nacional, otherwise CST, rate, base and value.
    const bool simples = n.Emit.CRT == nfe::crtSimplesNacional;
    for (int k = 0; k < n.Det.Count(); ++k) {
        const nfe::TDetCollectionItem& d = n.Det[k];
        const nfe::TICMS& icms = d.Imposto.ICMS;
        const QVariantList p = AbrirConsultaValor(banco(), u"select procod,uvecod "_s + produtos + u" limit 1"_s,
                                                  QVariantList{base, d.Prod.cProd.trimmed(), fornecedor, m_empresa})
                                   .toList();
        // Puts the cursor on the complement's line for that product and packaging; an item without
        // such a line is passed over.
        if (!QueryNFI.Locate(u"nfiprocod;nfiuvecod"_s, QVariantList{p.value(0), p.value(1)}))
            continue;
        TDataSet& i = QueryNFI;
        i.Edit();
        i[u"nfipercredbcicms"].SetAsDecimal(D(icms.pRedBC));
        i[u"nfipercredbcicmsst"].SetAsDecimal(D(icms.pRedBCST));
        if (!simples) {
            // Only CST 40 adds the item's product value to the exempt amount; any other CST adds
            // zero.
            i[u"nfivlisento"].SetAsDecimal(i[u"nfivlisento"].AsDecimal()
                                           + (dfe::CSTICMSToStr(icms.CST) == u"40"_s ? D(d.Prod.vProd) : TDecimal()));
            i[u"nfialiqicms"].SetAsDecimal(D(icms.pICMS));
            // Bases and values are added to what the line holds, because several items of the file
            // may fall on one line: bases of 100.00 and 50.00 on a line at zero give 150.00. Rates
            // are replaced, so the last item's rate stays.
            i[u"nfibcicms"].SetAsDecimal(i[u"nfibcicms"].AsDecimal() + D(icms.vBC));
            i[u"nfivlicms"].SetAsDecimal(i[u"nfivlicms"].AsDecimal() + D(icms.vICMS));
        } else {
            i[u"nficsosncod"].SetAsString(dfe::CSOSNToStr(icms.CSOSN));
            i[u"nfialiqcredsn"].SetAsDecimal(D(icms.pCredSN));
            i[u"nfivlcredicmssn"].SetAsDecimal(D(icms.vCredICMSSN));
            i[u"nfivlisento"].SetAsInteger(0);
        }
        // Without an ST rate in the item, the line keeps the ST base, rate and value it had.
        if (double(icms.pICMSST) > 0) {
            i[u"nfibcicmsst"].SetAsDecimal(i[u"nfibcicmsst"].AsDecimal() + D(icms.vBCST));
            i[u"nfialiqicmsst"].SetAsDecimal(D(icms.pICMSST));
            i[u"nfivlicmsst"].SetAsDecimal(i[u"nfivlicmsst"].AsDecimal() + D(icms.vICMSST));
        }
        i[u"nfialiqipi"].SetAsDecimal(D(d.Imposto.IPI.pIPI));
        i[u"nfivlipi"].SetAsDecimal(i[u"nfivlipi"].AsDecimal() + D(d.Imposto.IPI.vIPI));
        // Posted item by item, so a later item falling on the same line adds to the figures just
        // stored.
        i.Post();
    }

    TDataSet& nf = QueryNF;
    nf[u"nfnum"].SetAsInteger(n.Ide.nNF);
    nf[u"nfserie"].SetAsString(serie);
    nf[u"nfdtemi"].SetAsDate(n.Ide.dEmi.date());
    // The exit date is optional in the file; the issue date stands in for it.
    nf[u"nfdtsai"].SetAsDate(n.Ide.dSaiEnt.isValid() ? n.Ide.dSaiEnt.date() : n.Ide.dEmi.date());
    if (!QueryNFE.IsEditing())
        QueryNFE.Edit();
    TDataSet& e = QueryNFE;
    e[u"nfechave"].SetAsString(n.infNFe.Id);
    // The protocol goes in only when it is the authority's authorisation of this very document.
    if (conferencia.Autorizada)
        nfe::PreencherProtocoloRecebido(e, n.procNFe);
    const nfe::TICMSTot& t = n.Total.ICMSTot;
    // The header takes the file's own totals and replaces what was there, with no summing of the
    // lines.
    for (auto [campo, valor] : {std::pair{u"nfvl", t.vNF}, {u"nfvlpro", t.vProd}, {u"nfbcicms", t.vBC},
                                {u"nfvlicms", t.vICMS}, {u"nfbcicmsst", t.vBCST}, {u"nfvlicmsst", t.vST},
                                {u"nfvlipi", t.vIPI}, {u"nfvlfrete", t.vFrete}, {u"nfvlseguro", t.vSeg},
                                {u"nfvldesc", t.vDesc}, {u"nfvloutrasdesp", t.vOutro}})
        nf[campo].SetAsDecimal(D(valor));
    // These two header amounts are not taken from the file's totals but summed over all the
    // complement's lines, including those no item touched. The sum must come after the loop that
    // fills the lines, or it would miss the exempt values added there.
    TDecimal isento, outros;
    QueryNFI.VisitarRegistros([&](bool) {
        isento = isento + QueryNFI[u"nfivlisento"].AsDecimal();
        outros = outros + QueryNFI[u"nfivloutros"].AsDecimal();
    });
    nf[u"nfvlisento"].SetAsDecimal(isento);
    nf[u"nfvloutros"].SetAsDecimal(outros);
    registrar(u"Leitura de XML finalizada"_s, 3);
}

} // namespace tavoren
