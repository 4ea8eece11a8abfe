// The supplier's NF-e file imported into a new entry: read by the NF-e reader (a hostile or broken file refused
// before anything of it is used), its signature and protocol checked, then checked against the database line by line
// into the critique log of the "Import.XML" tab - invoice already entered, addressee, supplier, each product with its
// multiplier, entry CFOP, PIS/COFINS and IPI codes. Only a check without critiques fills the screen (header, NF-e
// row, items merged by product and packaging, installments); the clerk reviews it and saves it with the ordinary
// save, which keeps the file under the entries folder. Products the supplier's codes do not find are registered at
// once, one a code and all of a run in one transaction, when the company asks for it and the file is neither
// already entered nor addressed to another company.

#include "UnFormNF.h"
#include "UnFormNFAjudantes.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "products/record/UnCadastroProdutoFornecedor.h"

#include "dfe/DFeConversao.h"
#include "dfe/DFeException.h"
#include "nfe/model/NFeConversao.h"
#include "nfe/model/NFeR.h"
#include "nfe/model/NFeRConferencia.h"

#include <QScopeGuard>
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QTime>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tavoren {

using namespace nfentrada;
using nfe::TDetCollectionItem;

namespace {

const QString S1 = QString(126, u'=');
const QString S2 = u'+' + QString(124, u'=') + u'+';
const QString S3 = u'+' + QString(124, u'-') + u'+';
const QString Asteriscos = QString(47, u'*');

QString E(const QString& t, int largura)
{
    return AlinharTexto(t, largura, u'e', false);
}

QString C(const QString& t, int largura)
{
    return AlinharTexto(t, largura, u'c', false);
}

// The shortest general form with a decimal comma: 10, 1,5, 120.
QString Geral(double v)
{
    return QString::number(v, 'g', 15).replace(u'.', u',');
}

double Quatro(double v)
{
    return Arredondar(v, 4);
}

QString CSTICMS(const TDetCollectionItem& d)
{
    return dfe::CSTICMSToStr(d.Imposto.ICMS.CST);
}

QString CSTIPI(const TDetCollectionItem& d)
{
    return nfe::CSTIPIToStr(d.Imposto.IPI.CST);
}

// The company's products of the supplier's codes, in one statement: each code's product with its packaging for
// entry (the main one first) and the supplier's multiplier and other expenses' percent - procod, prodes, uvecod,
// uvedes, uvemult, fpemult, uveun, proncm, fpepercoutrasdespforn. A code the supplier's links do not find is left out.
QHash<QString, QVariantList> ProdutosFornecedor(const QStringList& codigos, int fornecedor, int empresa)
{
    TQuery q;
    q.SetSQL(QStringLiteral("select distinct on (fpecodproforn) fpecodproforn,procod,prodes,uvecod,uvedes,uvemult,"
                            "fpemult,uveun,proncm,fpepercoutrasdespforn from pro "
                            "join uve on uveprocod = procod and uvedispentr = 'S' join marcas on "
                            "promarcascod = marcascod join fpe on fpeprocod = procod where "
                            "fpecodproforn = any(cast(:0 as text[])) and fpeforparcod = :1 and fpeempparcod = :2 "
                            "order by fpecodproforn, (uvetipo = 'P') desc, uvecod"));
    q.Open(QVariantList{ListaTextos(codigos), fornecedor, empresa});
    QHash<QString, QVariantList> produtos;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList linha;
        for (int c = 1; c < q.FieldCount(); ++c)
            linha << q.Fields(c).Value();
        produtos.insert(q.Fields(0).AsString(), linha);
    }
    return produtos;
}

// The entry IPI code the company takes for the supplier's; '' when none.
QString CSTIPIEntrada(int empresa, int fornecedor, const QString& cst)
{
    return AbrirConsultaValor(QStringLiteral("select cst_ipi_rev_cstreverso from cst_ipi_reverso where "
                                             "cst_ipi_rev_empparcod =:0 and cst_ipi_rev_forparcod =:1 and "
                                             "cst_ipi_rev_cstcod =:2 "),
                              QVariantList{empresa, fornecedor, cst})
        .toString()
        .trimmed();
}

// A file the reader refuses, said so.
[[noreturn]] void RecusarArquivo(const QString& motivo)
{
    throw std::runtime_error((QStringLiteral("Arquivo XML não importado: ") + motivo).toStdString());
}

// The supplier's other expenses of an item: its percent of the value.
double OutrasDespesasFornecedor(double percentual, double valor)
{
    return Arredondar(percentual / 100 * valor);
}

} // namespace

// What one import holds from the check to the save.
struct TFormNF::TImportacaoXML {
    nfe::TNFe NFe;
    QByteArray Bytes;        // the file as it came: the signature is over these bytes
    bool Autorizada = false; // its own protocol authorises its key
    bool Inserida = false;   // the screen was filled from it
    int Criticas = 0;
    int Fornecedor = 0;
    QVariantList LinhaFornecedor; // parcod, pardes, parcnpjcpf, parfan
    int Itens = 0;
    double Isento = 0, Outros = 0;
    bool CadastrarProdutos = false;
    // Products to register, with the XML item each comes from.
    std::vector<std::pair<int, TProdutoFornecedorNovo>> Cadastros;

    // The entry CST and rates of PIS/COFINS of each product found, under the entry's operation.
    QHash<int, QVariantList> PisCofins;

    // What the check looked up, taken again by the filling: the products of all the file's codes in one read, each
    // CFOP and IPI code once a run.
    void LerProdutos(int empresa)
    {
        QStringList codigos;
        for (int k = 0; k < NFe.Det.Count(); ++k)
            codigos << NFe.Det[k].Prod.cProd.trimmed();
        codigos.removeDuplicates();
        m_produtos = ProdutosFornecedor(codigos, Fornecedor, empresa);
    }
    // The product of a supplier's code; empty when none.
    QVariantList Produto(const QString& codigo) const { return m_produtos.value(codigo); }
    QList<int> Produtos() const
    {
        QList<int> p;
        for (const QVariantList& linha : m_produtos)
            p << linha.value(0).toInt();
        return p;
    }
    int CFOP(const QString& cfop, int empresa) { return m_cfops.Obter(empresa, Fornecedor, cfop); }
    QString IPI(const QString& cst, int empresa)
    {
        auto i = m_ipis.constFind(cst);
        if (i == m_ipis.cend())
            i = m_ipis.insert(cst, CSTIPIEntrada(empresa, Fornecedor, cst));
        return *i;
    }

private:
    QHash<QString, QVariantList> m_produtos;
    TCFOPsEntrada m_cfops;
    QHash<QString, QString> m_ipis;
};

// ---- entry points ---------------------------------------------------------------------------------------------

void TFormNF::bbCapturarXMLClick()
{
    ImportarXML();
}

void TFormNF::ImportarXML()
{
    try {
        Validar::NaoNuloMaiorQueZero(QueryNF[u"nfopnfcod"],
                                     QStringLiteral("Selecione a operação de nota fiscal antes de importar o arquivo XML."));
        if (m_operacao.Status == QLatin1String("G"))
            throw std::runtime_error("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou "
                                     "\"Gerencial Contábil\".");
    } catch (const std::exception& e) {
        MostrarRecusa(e);
        return;
    }
    const QString arquivo =
        EscolherArquivoAbrir(this, QStringLiteral("NFe|*.XML;*.xml"), QStringLiteral("Selecione o arquivo a importar"));
    if (!arquivo.isEmpty())
        ImportarArquivoXML(arquivo);
}

void TFormNF::ImportarArquivoXML(const QString& Arquivo)
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    auto* barra = Componentes.Controle<QProgressBar>(QStringLiteral("pBImportar"));
    bool semCriticas = false;
    try {
        barra->setVisible(true);
        const auto ocultar = qScopeGuard([barra] { barra->setVisible(false); });
        semCriticas = ValidarXML(Arquivo);
        if (semCriticas)
            InserirNota();
    } catch (const std::exception& e) {
        m_importacao.reset();
        MostrarRecusa(e);
        return;
    }
    if (!semCriticas) {
        m_importacao.reset();
        MostrarMensagem(QStringLiteral("Críticas foram encontradas. O arquivo não foi importado com sucesso!\r\n"
                                       "Verifique o log para mais informações."),
                        tmInformacao);
        return;
    }
    MostrarMensagem(QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!\r\nConfirme as "
                                   "informações na tela e clique em gravar."),
                    tmInformacao);
    Componentes.Controle<QComboBox>(QStringLiteral("cbModelo"))->setCurrentIndex(0);
    Componentes.Controle<QAbstractButton>(QStringLiteral("bbCapturarXML"))->setEnabled(false);
}

bool TFormNF::XMLImportadoAutorizado() const
{
    // The key edit stays open for the clerk's review: a key changed since the import is not the one the file's
    // protocol authorises.
    return m_importacao && m_importacao->Inserida && m_importacao->Autorizada && QueryNFE.Active() &&
           ExtrairDigitos(QueryNFE[u"nfechave"].AsString()) == ExtrairDigitos(m_importacao->NFe.infNFe.Id);
}

bool TFormNF::XMLImportado() const
{
    return m_importacao && m_importacao->Inserida;
}

// ---- the log ----------------------------------------------------------------------------------------------------

void TFormNF::AdicionarLog(const QString& Texto, int Tipo)
{
    auto* log = Componentes.Controle<QTextEdit>(QStringLiteral("RichEditXML"));
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    // The log's font is the widget's; a line sets only its colours. The line and its break are one edit, laid out
    // once.
    QTextCharFormat f;
    f.setForeground(Tipo == 1 ? QColor(Qt::red) : Tipo == 3 ? QColor(0, 128, 0) : QColor(Qt::black));
    f.setBackground(Tipo == 2 ? QColor(Qt::yellow) : QColor(Qt::white));
    cursor.beginEditBlock();
    cursor.insertText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(": ") + Texto, f);
    cursor.insertBlock();
    cursor.endEditBlock();
    log->setTextCursor(cursor);
    log->ensureCursorVisible();
}

void TFormNF::Critica(const QString& Texto)
{
    ++m_importacao->Criticas;
    AdicionarLog(Texto, 1);
}

void TFormNF::AvancarProgresso()
{
    if (auto* b = Componentes.Controle<QProgressBar>(QStringLiteral("pBImportar")))
        b->setValue(std::min(b->value() + 1, b->maximum()));
    // The screen repaints during a long file; the clerk's clicks and keys wait until the run ends, so nothing saves
    // or imports again half-way through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- the check --------------------------------------------------------------------------------------------------

bool TFormNF::ValidarXML(const QString& Arquivo)
{
    Componentes.Controle<QTextEdit>(QStringLiteral("RichEditXML"))->clear();
    m_importacao = std::make_shared<TImportacaoXML>();
    TImportacaoXML& x = *m_importacao;
    x.CadastrarProdutos = ConfSim(QStringLiteral("conf_cadastra_pro_nf_entr"));
    // The reader refuses first what is no document to read: too large for an NF-e, a DOCTYPE, not well-formed.
    nfe::TNFeR leitor(x.NFe);
    const QString recusa = nfe::CarregarNFeRecebida(leitor, Arquivo);
    if (!recusa.isEmpty())
        RecusarArquivo(recusa);
    x.Bytes = leitor.XMLOriginal;
    const nfe::TConferenciaNFe conferencia = nfe::ConferirNFeRecebida(leitor);
    if (!conferencia.Critica.isEmpty()) {
        Critica(QStringLiteral("! ") + conferencia.Critica);
        return false;
    }
    x.Autorizada = conferencia.Autorizada;

    auto* barra = Componentes.Controle<QProgressBar>(QStringLiteral("pBImportar"));
    barra->setMaximum(x.NFe.Det.Count() + 1);
    barra->setValue(0);

    // A file already entered or addressed to another company registers no product either.
    const bool notaDaEmpresa = ValidarFornecedorNota() && ValidarDestinatario();

    AdicionarLog(S1, 0);
    AdicionarLog(QStringLiteral("1-NF: ") + QString::number(x.NFe.Ide.nNF) + u'-' +
                     x.NFe.Ide.dEmi.date().toString(QStringLiteral("dd/MM/yyyy")),
                 0);
    AdicionarLog(QString(), 0);
    if (!ListarFornecedor())
        return false;
    x.LerProdutos(Sessao().Empresa);
    x.PisCofins = LerPisCofinsEntrada(x.Produtos());

    AvancarProgresso();
    AdicionarLog(S2, 0);
    AdicionarLog(QStringLiteral("3-PRODUTO   |CÓD     |DESCRIÇÃO                                              "
                                "|QT_XML * MULT = QT_ENTR_EST |CFOP_XML|CFOP_ENTR"),
                 0);
    AdicionarLog(S2, 0);
    x.Itens = 0;
    for (int i = 0; i < x.NFe.Det.Count(); ++i) {
        AvancarProgresso();
        ++x.Itens;
        ValidarItemXML(i);
    }
    if (notaDaEmpresa)
        CadastrarProdutosXML();
    return x.Criticas == 0;
}

bool TFormNF::ValidarFornecedorNota()
{
    TImportacaoXML& x = *m_importacao;
    const QString cnpj = ExtrairDigitos(x.NFe.Emit.CNPJCPF);
    // The supplier's row is read once here; ListarFornecedor logs it and the filling takes it.
    x.LinhaFornecedor = AbrirConsultaValor(QStringLiteral("select parcod,pardes,parcnpjcpf,parfan from forn join par on "
                                                          "forparcod=parcod where parcnpjcpf=:0"),
                                           cnpj)
                            .toList();
    x.Fornecedor = x.LinhaFornecedor.value(0).toInt();
    if (ExisteRegistro(QStringLiteral("select nfnum from nf join par on nfparcod=parcod join opnf on nfopnfcod = opnfcod "
                                      "where parcnpjcpf=:0 and nfnum=:1 and nfserie=:2 and nfsta <> 'EX' and "
                                      "opnfnat = 'E' "),
                       QVariantList{cnpj, x.NFe.Ide.nNF, QString::number(x.NFe.Ide.serie)})) {
        Critica(QStringLiteral("! NOTA: ") + QString::number(x.NFe.Ide.nNF) +
                QStringLiteral(" JÁ CADASTRADA NA BASE DE DADOS."));
        return false;
    }
    return true;
}

bool TFormNF::ValidarDestinatario()
{
    TImportacaoXML& x = *m_importacao;
    const QVariantList empresa =
        AbrirConsultaValor(QStringLiteral("select parcnpjcpf, pardes from par where parcod = :0"), Sessao().Empresa)
            .toList();
    const QString cnpjEmpresa = empresa.value(0).toString();
    if (x.NFe.Dest.CNPJCPF == cnpjEmpresa)
        return true;
    ++x.Criticas;
    MostrarMensagem(QStringLiteral("Este XML não está destinada à esta empresa.\r\nDestinatário no XML:") +
                        x.NFe.Dest.CNPJCPF + QStringLiteral(" - ") + x.NFe.Dest.xNome + QStringLiteral("\r\n") +
                        QStringLiteral("Empresa Logada :    ") + cnpjEmpresa + QStringLiteral(" - ") +
                        empresa.value(1).toString(),
                    tmAdvertencia);
    return false;
}

bool TFormNF::ListarFornecedor()
{
    TImportacaoXML& x = *m_importacao;
    const QString cnpj = x.NFe.Emit.CNPJCPF;
    AdicionarLog(S2, 0);
    AdicionarLog(QStringLiteral("2-FORNECEDOR|CNPJ           |DESCRIÇÃO"), 0);
    AdicionarLog(S2, 0);
    if (x.LinhaFornecedor.value(0).toInt() > 0) {
        AdicionarLog(E(QStringLiteral("Ok"), 12) + u'|' + E(cnpj, 15) + u'|' + E(x.LinhaFornecedor.value(1).toString(), 89) +
                         u'|',
                     0);
        return true;
    }
    Critica(E(QStringLiteral("NAO CADASTR"), 12) + u'|' + E(cnpj, 15) + u'|' + E(x.NFe.Emit.xNome, 89));
    return false;
}

void TFormNF::ValidarItemXML(int Indice)
{
    TImportacaoXML& x = *m_importacao;
    const TDetCollectionItem& d = x.NFe.Det[Indice];
    const QString xProd = d.Prod.xProd;
    const QString codigo = d.Prod.cProd.trimmed();
    const QString cean = d.Prod.cEAN.trimmed();
    const int empresa = Sessao().Empresa;
    const QVariantList produto = x.Produto(codigo);
    const int procod = produto.value(0).toInt();
    const QString descricao55 = d.Prod.xProd.left(55);
    const QString cfop = d.Prod.CFOP;

    // The entry CFOP, the exempt and other sums and the IPI code: for every found product and every return item.
    const auto cfopEIpi = [&](int& reverso) {
        reverso = x.CFOP(cfop, empresa);
        if (reverso < 1)
            Critica(QStringLiteral("! O produto: ") + xProd +
                    QStringLiteral(" não possui um CFOP de entrada referente ao CFOP:") + cfop);
        const QString cst = CSTICMS(d);
        if (cst == QLatin1String("40"))
            x.Isento = Quatro(x.Isento + d.Prod.vProd);
        else if (cst == QLatin1String("60"))
            x.Outros = Quatro(x.Outros + d.Prod.vProd);
        return reverso;
    };
    const auto ipi = [&] {
        const QString cst = CSTIPI(d);
        if (cst.toInt() <= 49)
            return;
        if (x.IPI(cst, empresa).isEmpty())
            Critica(QStringLiteral("! O produto: ") + xProd +
                    QStringLiteral(" não possui um CST IPI de entrada referente ao CST IPI:") + cst);
    };
    const auto linhas = [&](const QString& quantidade, int reverso, const QString& codigoEmpresa,
                            const QString& descricaoEmpresa) {
        AdicionarLog(E(QStringLiteral("Ok"), 12) + u'|' + E(codigo, 8) + u'|' + E(descricao55, 55) + u'|' +
                         E(quantidade, 28) + u'|' + C(cfop, 8) + u'|' + C(reverso > 0 ? QString::number(reverso) : QString(), 9),
                     0);
        AdicionarLog(E(QStringLiteral("Tavoren"), 12) + u'|' + E(codigoEmpresa, 8) + u'|' + E(descricaoEmpresa, 55) + u'|' +
                         E(QString(), 28) + u'|' + C(QString(), 8) + u'|' + C(QString(), 9),
                     0);
        AdicionarLog(S3, 0);
    };

    if (procod > 0) {
        const double multiplicador = produto.value(5).toDouble();
        if (multiplicador <= 0)
            Critica(QStringLiteral("! O produto: ") + xProd +
                    QStringLiteral(" possui multiplicador do fornecedor igual a zero."));
        if (d.Prod.NCM != produto.value(7).toString())
            AdicionarLog(QStringLiteral("! O produto: ") + xProd +
                             QStringLiteral(" possui NCM divergente do enviado pelo fornecedor (NCM = ") + d.Prod.NCM +
                             QStringLiteral(" )."),
                         2);
        const QString quantidade = u' ' + Geral(d.Prod.qCom) + u' ' + d.Prod.uCom + QStringLiteral(" * ") +
                                   Geral(multiplicador) + QStringLiteral(" = ") + Geral(d.Prod.qCom * multiplicador) +
                                   u' ' + produto.value(6).toString();
        int reverso = 0;
        cfopEIpi(reverso);
        if (d.Imposto.ICMS.vBCST > 0 && double(d.Imposto.ICMS.pICMSST) == 0)
            AdicionarLog(QStringLiteral("! O produto: ") + xProd +
                             QStringLiteral(" possui BC.ICMS-ST porem não possui uma %ICMS-ST, acesse a rotina "
                                            "\"Tributação de entrada\" para corrigir os valores."),
                         2);
        try {
            ValidarCSTPisCofins(x.PisCofins.value(procod), procod);
        } catch (const std::exception&) {
            Critica(QStringLiteral("! O produto: ") + xProd + QStringLiteral(" não possui um CST PIS/COFINS configurado."));
        }
        ipi();
        linhas(quantidade, reverso, QString::number(procod), produto.value(1).toString());
        return;
    }
    if (m_operacao.Tipo == QLatin1String("DC")) {
        int reverso = 0;
        cfopEIpi(reverso);
        ipi();
        linhas(QString(), reverso, QStringLiteral("0"), QString());
        return;
    }
    ++x.Criticas;
    if (x.CadastrarProdutos) {
        AdicionarLog(E(QStringLiteral("NAO CADASTR"), 12) + u'|' + E(codigo, 8) + u'|' + E(descricao55, 55) + u'|' +
                         Asteriscos,
                     1);
        // Another line of the same code registers nothing more: one product for the supplier's code.
        if (std::none_of(x.Cadastros.cbegin(), x.Cadastros.cend(),
                         [&](const auto& c) { return c.second.Referencia.trimmed() == codigo; })) {
            TProdutoFornecedorNovo p;
            p.Descricao = xProd;
            p.Referencia = d.Prod.cProd;
            p.NCM = d.Prod.NCM;
            p.CEST = d.Prod.CEST;
            p.Especificacao = d.infAdProd;
            p.CodigoBarras = d.Prod.cEAN;
            p.Unidade = d.Prod.uCom;
            p.CSTPisCofins = dfe::CSTPISToStr(d.Imposto.PIS.CST);
            p.CSTIPI = CSTIPI(d);
            p.AliquotaIPI = d.Imposto.IPI.pIPI;
            x.Cadastros.emplace_back(Indice, p);
        }
    } else if (cean.isEmpty() ||
               AbrirConsultaValor(QStringLiteral("select procod from pro join uve on uveprocod = procod where "
                                                 "uvecodbar = :0 limit 1"),
                                  cean)
                       .toInt() == 0) {
        AdicionarLog(E(QStringLiteral("NAO CADASTR"), 12) + u'|' + E(codigo, 8) + u'|' + E(descricao55, 55) + u'|' +
                         Asteriscos,
                     1);
    } else {
        AdicionarLog(E(QStringLiteral("NAO CADASTR"), 12) + u'|' + E(codigo, 8) + u'|' + E(descricao55, 55) + u'|' +
                         E(cean, 14) + QStringLiteral("** PRODUTO CADASTRADO MAS NAO VINCULADO A UM FORNECEDOR **"),
                     1);
    }
    AdicionarLog(S3, 0);
}

// The products a run found unknown, registered together: all or none, so a failure leaves no product without its
// packaging, stock row or link, and the next run finds the same products missing.
void TFormNF::CadastrarProdutosXML()
{
    TImportacaoXML& x = *m_importacao;
    if (x.Cadastros.empty())
        return;
    std::vector<int> codigos;
    try {
        TControleTransacao::Executar(this, [&] {
            codigos.clear();
            for (const auto& [indice, p] : x.Cadastros)
                codigos.push_back(CadastrarProdutoFornecedor(p, x.Fornecedor, Sessao().Empresa));
        });
    } catch (const std::exception& e) {
        const QString motivo = QString::fromUtf8(e.what());
        AdicionarLog(QStringLiteral("! Produtos não cadastrados: ") + motivo, 1);
        MostrarMensagem(motivo, tmAdvertencia);
        return;
    }
    for (size_t k = 0; k < codigos.size(); ++k) {
        const TProdutoFornecedorNovo& p = x.Cadastros[k].second;
        AdicionarLog(E(QStringLiteral("PROD CADASTR"), 12) + u'|' + E(QString::number(codigos[k]), 8) + u'|' +
                         E(p.Descricao, 55) + u'|' + E(QString(), 28) + u'|' + C(QString(), 8) + u'|' + C(QString(), 9),
                     0);
        AdicionarLog(S3, 0);
    }
}

// ---- the screen filled ------------------------------------------------------------------------------------------

void TFormNF::InserirNota()
{
    TImportacaoXML& x = *m_importacao;
    AdicionarLog(S2, 0);
    AdicionarLog(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: ") + QString::number(x.Criticas), 0);
    if (!QueryNF.IsEditing())
        return;
    AdicionarLog(S3, 0);
    AdicionarLog(QStringLiteral("Inserindo nota"), 0);
    auto* barra = Componentes.Controle<QProgressBar>(QStringLiteral("pBImportar"));
    barra->setValue(0);
    barra->setMaximum(barra->maximum() * 9);
    PreencherCabecalho();
    AvancarProgresso();
    PreencherItens();
    if (m_operacao.GeraCPR)
        PreencherParcelas();
    x.Inserida = true;
}

void TFormNF::PreencherCabecalho()
{
    TImportacaoXML& x = *m_importacao;
    const nfe::TNFe& n = x.NFe;
    EditCNPJ->setText(x.LinhaFornecedor.value(2).toString());
    EditForDes->setText(x.LinhaFornecedor.value(1).toString());
    EditForFan->setText(x.LinhaFornecedor.value(3).toString());
    TDataSet& nf = QueryNF;
    nf[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    nf[u"nfparcod"].SetAsInteger(x.LinhaFornecedor.value(0).toInt());
    nf[u"nfnum"].SetAsInteger(n.Ide.nNF);
    nf[u"nfserie"].SetAsString(QString::number(n.Ide.serie));
    nf[u"nfdtemi"].SetAsDate(n.Ide.dEmi.date());
    nf[u"nfdtsai"].SetAsDate(n.Ide.dSaiEnt.isValid() ? n.Ide.dSaiEnt.date() : n.Ide.dEmi.date());
    if (!QueryNFE.IsEditing())
        QueryNFE.Edit();
    TDataSet& e = QueryNFE;
    e[u"nfechave"].SetAsString(n.infNFe.Id);
    if (!n.procNFe.nProt.isEmpty())
        nfe::PreencherProtocoloRecebido(e, n.procNFe);
    const nfe::TICMSTot& t = n.Total.ICMSTot;
    nf[u"nfvl"].SetAsFloat(t.vNF);
    nf[u"nfvlpro"].SetAsFloat(t.vProd);
    nf[u"nfbcicms"].SetAsFloat(t.vBC);
    nf[u"nfvlicms"].SetAsFloat(t.vICMS);
    nf[u"nfbcicmsst"].SetAsFloat(t.vBCST);
    nf[u"nfvlicmsst"].SetAsFloat(t.vST);
    nf[u"nfvlipi"].SetAsFloat(t.vIPI);
    nf[u"nfvlfrete"].SetAsFloat(t.vFrete);
    nf[u"nfvlseguro"].SetAsFloat(t.vSeg);
    nf[u"nfvldesc"].SetAsFloat(t.vDesc);
    nf[u"nfvloutrasdesp"].SetAsFloat(t.vOutro);
    nf[u"nfvlisento"].SetAsFloat(x.Isento);
    nf[u"nfvloutros"].SetAsFloat(x.Outros);
}

void TFormNF::PreencherItens()
{
    TImportacaoXML& x = *m_importacao;
    const int empresa = Sessao().Empresa;
    const bool simples = x.NFe.Emit.CRT == nfe::crtSimplesNacional;
    const QDateTime agora = ObterDataHoraServidor();
    LerLeiturasItens(x.Produtos());
    const auto esquecer = qScopeGuard([this] { m_leiturasItens.reset(); });
    for (int k = 0; k < x.Itens; ++k) {
        const TDetCollectionItem& d = x.NFe.Det[k];
        const nfe::TICMS& icms = d.Imposto.ICMS;
        const QVariantList produto = x.Produto(d.Prod.cProd.trimmed());
        AvancarProgresso();
        const int procod = produto.value(0).toInt();
        if (procod <= 0) {
            // A return item the check let through without the supplier's link: typed by the clerk instead.
            AdicionarLog(QStringLiteral("! O produto: ") + d.Prod.xProd + QStringLiteral(" não foi incluído: sem vínculo "
                                                                                          "com o parceiro."),
                         2);
            continue;
        }
        const int uvecod = produto.value(2).toInt();
        const int reverso = x.CFOP(d.Prod.CFOP, empresa);
        // The same product and packaging again: one row with the quantities and values summed, the rates of the last.
        LancarItem(procod, uvecod, [&](TDataSet& i) {
            AvancarProgresso();
            i[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
            i[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
            i[u"nfinfnum"].SetValue(QueryNF[u"nfnum"].Value());
            i[u"nfinfserie"].SetValue(QueryNF[u"nfserie"].Value());
            i[u"nfiprocod"].SetAsInteger(procod);
            i[u"nfiuvecod"].SetAsInteger(uvecod);
            i[u"nfiuvedes"].SetAsString(produto.value(3).toString());
            i[u"nfiuvemult"].SetAsFloat(produto.value(5).toDouble());
            i[u"nfiuveun"].SetAsString(d.Prod.uCom);
            const auto somar = [&](const char16_t* campo, double v) {
                i[campo].SetAsFloat(Quatro(i[campo].AsFloat() + v));
            };
            somar(u"nfiqtde", d.Prod.qCom);
            somar(u"nfivl", d.Prod.vProd);
            const double unitario = i[u"nfiqtde"].AsFloat() > 0 ? i[u"nfivl"].AsFloat() / i[u"nfiqtde"].AsFloat() : 0;
            i[u"nfivltabunit"].SetAsFloat(unitario);
            i[u"nfivlunit"].SetAsFloat(unitario);
            somar(u"nfivldesc", d.Prod.vDesc);
            somar(u"nfivlfrete", d.Prod.vFrete);
            somar(u"nfivlseguro", d.Prod.vSeg);
            somar(u"nfivloutrasdesp", d.Prod.vOutro);
            i[u"nfivloutrasdespforn"].SetAsFloat(
                OutrasDespesasFornecedor(produto.value(8).toDouble(), i[u"nfivl"].AsFloat()));
            AvancarProgresso();
            i[u"nficfopcod"].SetAsInteger(reverso);
            i[u"nfipercredbcicms"].SetAsFloat(icms.pRedBC);
            i[u"nfipercredbcicmsst"].SetAsFloat(icms.pRedBCST);
            if (!simples) {
                i[u"nficstcod"].SetAsString(dfe::OrigToStr(icms.orig) + CSTICMS(d));
                // Merged items keep the exempt value of each exempt one.
                somar(u"nfivlisento", CSTICMS(d) == QLatin1String("40") ? double(d.Prod.vProd) : 0.0);
                i[u"nfialiqicms"].SetAsFloat(icms.pICMS);
                somar(u"nfibcicms", icms.vBC);
                somar(u"nfivlicms", icms.vICMS);
                i[u"nfibcfcp"].SetAsFloat(icms.vBCFCP);
                i[u"nfifcpaliqicms"].SetAsFloat(icms.pFCP);
                i[u"nfifcpvlqicms"].SetAsFloat(icms.vFCP);
            } else {
                i[u"nficsosncod"].SetAsInteger(dfe::CSOSNToStr(icms.CSOSN).toInt());
                i[u"nfialiqcredsn"].SetAsFloat(icms.pCredSN);
                i[u"nfivlcredicmssn"].SetAsFloat(icms.vCredICMSSN);
                i[u"nfivlisento"].SetAsFloat(0);
            }
            AvancarProgresso();
            if (icms.pICMSST > 0) {
                somar(u"nfibcicmsst", icms.vBCST);
                i[u"nfialiqicmsst"].SetAsFloat(icms.pICMSST);
                somar(u"nfivlicmsst", icms.vICMSST);
                i[u"nfibcfcpst"].SetAsFloat(icms.vBCFCPST);
                i[u"nfifcpaliqicmsst"].SetAsFloat(icms.pFCPST);
                i[u"nfifcpvlqicmsst"].SetAsFloat(icms.vFCPST);
            }
            AvancarProgresso();
            const QString cstIpi = CSTIPI(d);
            i[u"nficstipicod"].SetAsString(
                cstIpi.toInt() < 50
                    ? QString()
                    : x.IPI(cstIpi, empresa));
            i[u"nfialiqipi"].SetAsFloat(d.Imposto.IPI.pIPI);
            somar(u"nfivlipi", d.Imposto.IPI.vIPI);
            AvancarProgresso();
            CalcularPisCofinsItem(i, x.PisCofins.value(procod));
        }, agora);
        AvancarProgresso();
    }
}

void TFormNF::PreencherParcelas()
{
    TImportacaoXML& x = *m_importacao;
    const int cobranca =
        AbrirConsultaValor(QStringLiteral("select fortccod from forn where forparcod =:0"), QueryNF[u"nfparcod"].AsInteger())
            .toInt();
    if (cobranca < 1 || x.NFe.Cobr.Dup.Count() == 0) {
        AdicionarLog(QStringLiteral("+- COBRANCA NAO CADASTRADA"), 2);
        AdicionarLog(S3, 2);
        return;
    }
    const QString descricao = DescricaoTipoCobranca(cobranca);
    for (int k = 0; k < x.NFe.Cobr.Dup.Count(); ++k) {
        const auto& dup = x.NFe.Cobr.Dup[k];
        QueryCPRPg.Append();
        QueryCPRPg[u"cprpgcod"].SetAsInteger(k + 1);
        QueryCPRPg[u"cprpgtccod"].SetAsInteger(cobranca);
        QueryCPRPg[u"tcdes"].SetAsString(descricao);
        QueryCPRPg[u"cprpgv"].SetAsFloat(dup.vDup);
        QueryCPRPg[u"cprpgdvenc"].SetAsDate(dup.dVenc.date());
        QueryCPRPg.Post();
    }
}

// ---- kept at the save -------------------------------------------------------------------------------------------

// The imported file, as it came, under the entries folder of its issue date; the import is then done with.
void TFormNF::PrepararXMLEntrada()
{
    m_xmlGuardado.reset();
    if (!XMLImportado())
        return;
    auto arquivo = std::make_unique<TXMLEntradaGuardado>(m_importacao->NFe.Ide.dEmi.date(), m_importacao->NFe.infNFe.Id,
                                                         m_importacao->Bytes);
    arquivo->Preparar();
    m_xmlGuardado = std::move(arquivo);
}

void TFormNF::GuardarXMLEntrada()
{
    m_importacao.reset();
    const std::unique_ptr<TXMLEntradaGuardado> arquivo = std::move(m_xmlGuardado);
    const QString falha = arquivo ? arquivo->Confirmar() : QString();
    if (!falha.isEmpty())
        MostrarMensagem(falha, tmAdvertencia);
}

void TFormNF::DescartarXMLImportado()
{
    m_importacao.reset();
}

double TFormNF::CalcularOutrasDespesasFornecedor(int Fornecedor, int Produto, double Valor) const
{
    const double percentual =
        AbrirConsultaValor(QStringLiteral("select fpepercoutrasdespforn from fpe where fpeempparcod = :0 and fpeprocod "
                                          "=:1 and fpeforparcod = :2"),
                           QVariantList{QueryNF[u"nfempparcod"].AsInteger(), Produto, Fornecedor})
            .toDouble();
    return OutrasDespesasFornecedor(percentual, Valor);
}

} // namespace tavoren
