/*
 * Prepares the texts of a printed NF-e and holds the base print component, whose own print
 * operations throw until a derived class supplies them. The component and its NF-e component point
 * at each other; setVUVuNFe and the destructor keep both ends in step. The text methods read the
 * invoice and the print options and return strings, taking the line break from the linked
 * component's configuration or "|" without one. TextoDescricaoItem joins the product name with the
 * item's other texts, and ComplementarPathPDF uses the current document to complete a folder.
 * Apart from the class, GerarChaveContingencia builds a 36-digit key from the invoice.
 */
#include "DANFeReport.h"

#include "dfe/Configuracoes.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/VUVuDFe.h"
#include "nfe/model/NFeException.h"

#include "platform/DocumentoFiscal.h"

namespace tavoren::nfe {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

} // namespace

QString FormatarDataBR(const QDateTime& data)
{
    // An invalid date prints as empty text, so a field not filled in stays blank.
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString FormatarDataHoraBR(const QDateTime& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString FormatarCEP(int cep)
{
    if (cep <= 0)
        return {};
    // Leading zeros are lost in an int and are put back here: 1234567 becomes "01234567" and then
    // "01234-567".
    const QString d = FormatarComZeros(cep, 8);
    return d.left(5) + QLatin1Char('-') + d.mid(5);
}

QString FormatarFone(const QString& fone)
{
    QString d = SomenteDigitos(fone);
    // Twelve digits starting with 0 are read as a trunk prefix before area code and number;
    // dropping it leads to the 11-digit case.
    if (d.size() == 12 && d.startsWith(QLatin1Char('0')))
        d = d.mid(1);
    switch (d.size()) {
    case 8:
        return d.left(4) + QLatin1Char('-') + d.mid(4);
    case 9:
        return d.left(5) + QLatin1Char('-') + d.mid(5);
    case 10:
        // "1112345678" gives "(11)1234-5678"; with 11 digits the middle group has five.
        return QLatin1Char('(') + d.left(2) + QLatin1Char(')') + d.mid(2, 4) + QLatin1Char('-') + d.mid(6);
    case 11:
        return QLatin1Char('(') + d.left(2) + QLatin1Char(')') + d.mid(2, 5) + QLatin1Char('-') + d.mid(7);
    default:
        // Any other length is returned as typed, punctuation included, rather than cut into wrong
        // groups.
        return fone.trimmed();
    }
}

QString FormatarCNPJCPF(const QString& numero)
{
    const QString d = SomenteDigitos(numero);
    // Text without a single digit is returned trimmed instead of being formatted.
    return d.isEmpty() ? numero.trimmed() : documento::formatarCpfCnpj(d);
}

TVUVuDFeDANFeReport::TVUVuDFeDANFeReport(QObject* parent) : dfe::TVUVuDFeReport(parent) {}

TVUVuDFeDANFeReport::~TVUVuDFeDANFeReport()
{
    // The component must not keep pointing at a print component that is gone.
    if (TComponenteNFeDANFe* c = ComponenteNFe(); c && c->DANFE() == this)
        c->setDANFE(nullptr);
}

TComponenteNFeDANFe* TVUVuDFeDANFeReport::ComponenteNFe() const
{
    // TComponenteNFeDANFe is reached by a cast across the object's types, so the result is null
    // both without a component and with one that lacks this interface.
    return m_componente ? dynamic_cast<TComponenteNFeDANFe*>(m_componente.data()) : nullptr;
}

void TVUVuDFeDANFeReport::setVUVuNFe(QObject* componente)
{
    if (componente == m_componente)
        return;
    TComponenteNFeDANFe* novo = nullptr;
    if (componente) {
        // Both types are required, since other methods use each of them. The check precedes any
        // change, so a refused object leaves the old link as it was.
        novo = dynamic_cast<TComponenteNFeDANFe*>(componente);
        if (!novo || !qobject_cast<dfe::TVUVuDFe*>(componente))
            throw EVUVuNFeException(QStringLiteral("VUVuDANFE.NFE deve ser do tipo TVUVuNFe"));
    }
    // The old component must be read before m_componente is replaced, as ComponenteNFe looks at
    // that member. The new value is stored before setDANFE is called, so a call back with the same
    // component returns at the first test instead of looping.
    TComponenteNFeDANFe* antigo = ComponenteNFe();
    m_componente = componente;
    if (antigo && antigo->DANFE() == this)
        antigo->setDANFE(nullptr);
    if (novo && novo->DANFE() != this)
        novo->setDANFE(this);
}

void TVUVuDFeDANFeReport::setTipoDANFE(TdfeTipoImpressao v)
{
    if (v != m_tipoDANFE)
        m_tipoDANFE = v;
}

void TVUVuDFeDANFeReport::NaoImplementado(const char* operacao) const
{
    QString classe = QString::fromLatin1(metaObject()->className());
    // Keeps what follows the last colon, so "a::b::C" gives "C"; without a colon the search
    // returns -1 and the whole name stays.
    classe = classe.mid(classe.lastIndexOf(QLatin1Char(':')) + 1);
    throw EVUVuNFeException(QString::fromLatin1(operacao) + QStringLiteral(" não implementado em: ") + classe);
}

void TVUVuDFeDANFeReport::ImprimirDANFE(TNFe*)
{
    // The base class has no layout of its own: this and the other print operations throw, naming
    // the operation and the class of the object.
    NaoImplementado("ImprimirDANFE");
}

void TVUVuDFeDANFeReport::ImprimirComoCancelada(TNFe* nfe)
{
    // The destructor clears m_cancelada also when ImprimirDANFE throws; otherwise the next invoice
    // would be printed with the flag still on. It sets false, not the earlier value.
    struct Marca {
        bool& flag;
        explicit Marca(bool& f) : flag(f) { flag = true; }
        ~Marca() { flag = false; }
    } marca(m_cancelada);
    ImprimirDANFE(nfe);
}

void TVUVuDFeDANFeReport::ImprimirDANFEResumido(TNFe*)
{
    NaoImplementado("ImprimirDANFEResumido");
}

void TVUVuDFeDANFeReport::ImprimirDANFEPDF(TNFe*)
{
    NaoImplementado("ImprimirDANFEPDF");
}

void TVUVuDFeDANFeReport::ImprimirDANFEPDF(QIODevice*, TNFe*)
{
    NaoImplementado("ImprimirDANFEPDF");
}

void TVUVuDFeDANFeReport::ImprimirDANFEResumidoPDF(TNFe*)
{
    NaoImplementado("ImprimirDANFEResumidoPDF");
}

void TVUVuDFeDANFeReport::ImprimirDANFEResumidoPDF(QIODevice*, TNFe*)
{
    NaoImplementado("ImprimirDANFEResumidoPDF");
}

void TVUVuDFeDANFeReport::ImprimirEVENTO(TNFe*)
{
    NaoImplementado("ImprimirEVENTO");
}

void TVUVuDFeDANFeReport::ImprimirEVENTOPDF(TNFe*)
{
    NaoImplementado("ImprimirEVENTOPDF");
}

void TVUVuDFeDANFeReport::ImprimirEVENTOPDF(QIODevice*, TNFe*)
{
    NaoImplementado("ImprimirEVENTOPDF");
}

void TVUVuDFeDANFeReport::ImprimirINUTILIZACAO(TNFe*)
{
    NaoImplementado("ImprimirINUTILIZACAO");
}

void TVUVuDFeDANFeReport::ImprimirINUTILIZACAOPDF(TNFe*)
{
    NaoImplementado("ImprimirINUTILIZACAOPDF");
}

void TVUVuDFeDANFeReport::ImprimirINUTILIZACAOPDF(QIODevice*, TNFe*)
{
    NaoImplementado("ImprimirINUTILIZACAOPDF");
}

QString TVUVuDFeDANFeReport::QuebraLinhaConfigurada() const
{
    if (auto* dfe = qobject_cast<dfe::TVUVuDFe*>(m_componente.data()))
        return dfe->Configuracoes().WebServices().QuebradeLinha;
    return QStringLiteral("|");
}

QString TVUVuDFeDANFeReport::TrocarQuebraLinha(const QString& texto, const QString& por,
                                               Qt::CaseSensitivity cs) const
{
    const QString quebra = QuebraLinhaConfigurada();
    // QString::replace with an empty search text would insert the replacement around every
    // character.
    if (quebra.isEmpty())
        return texto;
    QString r = texto;
    return r.replace(quebra, por, cs);
}

QString TVUVuDFeDANFeReport::TextoSeparadorDetalhe() const
{
    // One setting decides how details are joined, on a new line or after " - ", so additional
    // information and order data look alike.
    return QuebraLinhaEmDetalhamentos ? kCRLF : QStringLiteral(" - ");
}

QString TVUVuDFeDANFeReport::TextoCodigoProduto(const QString& ean, const QString& codigo) const
{
    const QString e = ean.trimmed();
    // "SEM GTIN" is the text an NF-e carries for a product without a barcode, so the product's own
    // code is printed instead.
    if (ImprimeCodigoEan && !e.isEmpty() && e != QLatin1String("SEM GTIN"))
        return e;
    return codigo.trimmed();
}

QString TVUVuDFeDANFeReport::TextoNomeEmitente(const QString& nome, const QString& fantasia) const
{
    return ImprimeNomeFantasia && !fantasia.isEmpty() ? fantasia : nome;
}

QString TVUVuDFeDANFeReport::TextoDuasLinhas(const QString& primeira, const QString& segunda) const
{
    const QString b = segunda.trimmed();
    // The line break is added only when there is a second text, so no blank line follows the
    // first.
    return b.isEmpty() ? primeira.trimmed() : primeira.trimmed() + kCRLF + b;
}

QString TVUVuDFeDANFeReport::TextoQuantidades(double comercial, double tributavel)
{
    QString r = FormatarQuantidade(comercial, true);
    // The taxable quantity goes on a second line only when above 0. TextoValoresUnitarios follows
    // the same rule, but tests the taxable price, not the quantity.
    if (tributavel > 0)
        r += kCRLF + FormatarQuantidade(tributavel, true);
    return r;
}

QString TVUVuDFeDANFeReport::TextoValoresUnitarios(double comercial, double tributavel)
{
    QString r = FormatarValorUnitario(comercial);
    if (tributavel > 0)
        r += kCRLF + FormatarValorUnitario(tributavel);
    return r;
}

QString TVUVuDFeDANFeReport::TextoInfFisco(const TNFe& nfe) const
{
    QString r = nfe.InfAdic.infAdFisco;
    // Removes one closing CRLF, so that it does not stand beside the configured break added below.
    if (r.endsWith(kCRLF))
        r.chop(2);
    if (r.isEmpty())
        return r;
    const TInfAdic& a = nfe.InfAdic;
    const bool seguem = !a.infCpl.isEmpty() || a.obsCont.Count() > 0 || a.obsFisco.Count() > 0 ||
                        a.procRef.Count() > 0;
    const QString quebra = QuebraLinhaConfigurada();
    // The break is added only if other additional information follows. "A" with a complement
    // becomes "A|" under the default break; an empty break adds nothing, as every text ends with
    // it.
    if (seguem && !r.endsWith(quebra))
        r += quebra;
    return r;
}

QString TVUVuDFeDANFeReport::TextoRotuloDocumento(const QString& documento) const
{
    if (documento.isEmpty())
        return {};
    // The size counts every character, so documento must come as digits alone: 14 is a CNPJ, any
    // other length is labelled CPF.
    return (documento.size() == 14 ? QStringLiteral(" CNPJ: ") : QStringLiteral(" CPF: ")) +
           FormatarCNPJCPF(documento);
}

QString TVUVuDFeDANFeReport::TextoInfAdicionalItem(const TNFe& nfe, int indice) const
{
    if (ExibeInforAdicProduto != infDescricao || !IndiceValido(nfe, indice))
        return {};
    const QString r = TrocarQuebraLinha(nfe.Det[indice].infAdProd.trimmed(), TextoSeparadorDetalhe(),
                                        Qt::CaseInsensitive);
    // The separator comes first because TextoDescricaoItem appends this directly to the product
    // name; empty information leaves no stray separator.
    return r.isEmpty() ? r : TextoSeparadorDetalhe() + r;
}

QString TVUVuDFeDANFeReport::TextoPedidoItem(const TNFe& nfe, int indice) const
{
    if (!ImprimeXPedNItemPed || !IndiceValido(nfe, indice))
        return {};
    const TProd& p = nfe.Det[indice].Prod;
    if (p.xPed.isEmpty() && p.nItemPed.isEmpty())
        return {};
    // The semicolon stands for the separator and is replaced below. Order 45, item 2 gives " -
    // N.Pedido = 45  N.Item = 2"; a semicolon inside the order number is replaced too.
    QString r = QStringLiteral(";N.Pedido = ") + p.xPed + QStringLiteral("  N.Item = ") + p.nItemPed;
    return r.replace(QLatin1Char(';'), TextoSeparadorDetalhe());
}

QString TVUVuDFeDANFeReport::TextoInfComplementar(const TNFe& nfe) const
{
    return nfe.InfAdic.infCpl;
}

namespace {

// "xCampo: xTexto" entries joined by the line break, the whole followed by the line break and one blank.
template <typename Lista>
QString Observacoes(const Lista& lista, const QString& quebra)
{
    QStringList partes;
    for (const auto& o : lista)
        partes << o.xCampo + QStringLiteral(": ") + o.xTexto;
    // Entries A: 1 and B: 2 give "A: 1|B: 2| " with the default break. An empty list gives empty
    // text, so the blocks can be joined without testing them.
    return partes.isEmpty() ? QString() : partes.join(quebra) + quebra + QLatin1Char(' ');
}

} // namespace

QString TVUVuDFeDANFeReport::TextoObsContribuinte(const TNFe& nfe) const
{
    // ImprimeInfContr hides these entries only; those of TextoObsFisco are printed whatever the
    // option.
    return ImprimeInfContr ? Observacoes(nfe.InfAdic.obsCont, QuebraLinhaConfigurada()) : QString();
}

QString TVUVuDFeDANFeReport::TextoObsFisco(const TNFe& nfe) const
{
    return Observacoes(nfe.InfAdic.obsFisco, QuebraLinhaConfigurada());
}

QString TVUVuDFeDANFeReport::TextoProcessosReferenciados(const TNFe& nfe) const
{
    QStringList partes;
    for (const TprocRefCollectionItem& p : nfe.InfAdic.procRef)
        partes << QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + p.nProc + QStringLiteral(" - ORIGEM: ") +
                      IndProcToDescricao(p.indProc);
    const QString quebra = QuebraLinhaConfigurada();
    return partes.isEmpty() ? QString() : partes.join(quebra) + quebra + QLatin1Char(' ');
}

QString TVUVuDFeDANFeReport::TextoValorTotal(double bruto, double desconto) const
{
    return dfe::FormatarNumeroBR(ImprimeTotalLiquido ? bruto - desconto : bruto);
}

QString TVUVuDFeDANFeReport::TextoCodigoSituacao(TdfeCRT regime, TdfeCSOSNIcms csosn, TdfeCSTIcms cst) const
{
    const bool simples = regime == crtSimplesNacional || regime == crtMEI;
    const bool monofasico = cst == cst02 || cst == cst15 || cst == cst53 || cst == cst61;
    // The negation binds before the "or": CST is printed outside Simples Nacional and MEI, and
    // also inside them for 02, 15, 53 and 61. The remaining cases print the CSOSN.
    return !simples || monofasico ? CSTICMSToStr(cst) : CSOSNToStr(csosn);
}

QString TVUVuDFeDANFeReport::TextoTributosItem(double valor) const
{
    // Switched off, the amount is printed as a formatted zero, not as blank.
    return dfe::FormatarNumeroBR(ExibeTotalTributosItem ? valor : 0);
}

QString TVUVuDFeDANFeReport::TextoDescricaoItem(const TNFe& nfe, int indice) const
{
    if (!IndiceValido(nfe, indice))
        return {};
    return nfe.Det[indice].Prod.xProd + TextoInfAdicionalItem(nfe, indice) + TextoPedidoItem(nfe, indice);
}

QString TVUVuDFeDANFeReport::ComplementarPathPDF(const QString& pasta)
{
    TComponenteNFeDANFe* c = ComponenteNFe();
    auto* dfe = qobject_cast<dfe::TVUVuDFe*>(m_componente.data());
    // Without a component of both types, or with the index outside the loaded invoices, the folder
    // is returned unchanged.
    if (!c || !dfe || IndiceDocumentoAtual < 0 || IndiceDocumentoAtual >= c->NotasFiscaisCount())
        return pasta;
    const TNFe& nfe = c->NotaFiscalNFe(IndiceDocumentoAtual);
    // The configuration chooses between the issue date and today, so the same invoice can lead to
    // another folder when printed later.
    const QDateTime data = c->EmissaoPathNFe() ? nfe.Ide.dEmi : QDateTime::currentDateTime();
    QString modelo;
    if (nfe.Ide.modelo == 55)
        modelo = QStringLiteral("NFe");
    else if (nfe.Ide.modelo == 65)
        modelo = QStringLiteral("NFCe");
    else
        modelo = dfe->GetNomeModeloDFe();
    dfe::TArquivosConf& arquivos = dfe->Configuracoes().Arquivos();
    // The literal depends on AdicionarLiteral, but the model name is passed to GetPath in either
    // case.
    const QString literal = arquivos.AdicionarLiteral ? modelo : QString();
    return arquivos.GetPath(pasta, literal, nfe.Emit.CNPJCPF, nfe.Emit.IE, data, modelo);
}

} // namespace tavoren::nfe

namespace tavoren::nfe {

QString GerarChaveContingencia(const TNFe& nfe)
{
    const bool exterior = nfe.Dest.EnderDest.UF == QLatin1String("EX");
    QString chave;
    if (exterior)
        chave = QStringLiteral("99");
    else
        chave = QString::number(nfe.Ide.tpNF == tnSaida ? nfe.Dest.EnderDest.cMun : nfe.Emit.EnderEmit.cMun).left(2);
    const TdfeTipoEmissao t = nfe.Ide.tpEmis;
    chave += (t == teContingencia || t == teFSDA || t == teSVCAN || t == teSVCRS) ? TpEmisToStr(t)
                                                                                  : QStringLiteral("0");
    // Filled on the left with zeros to 14 places, so an 11-digit CPF takes the same room as a
    // CNPJ; a recipient abroad is all zeros.
    chave += exterior ? QString(14, QLatin1Char('0')) : SomenteDigitos(nfe.Dest.CNPJCPF).rightJustified(14, u'0');
    // The total goes in cents: 1234.56 becomes 00000000123456. Rounding matters, since a double
    // may hold the product slightly below the whole number and a plain cast would lose a cent.
    chave += FormatarComZeros(std::llround(double(nfe.Total.ICMSTot.vNF) * 100), 14);
    // In this digit and the next, 1 means the tax has a value and 2 that it is zero.
    chave += nfe.Total.ICMSTot.vICMS.IsZero() ? QLatin1Char('2') : QLatin1Char('1');
    chave += nfe.Total.ICMSTot.vST.IsZero() ? QLatin1Char('2') : QLatin1Char('1');
    chave += nfe.Ide.dEmi.toString(QStringLiteral("dd"));
    int digito = 0;
    // The parts add up to 2+1+14+14+1+1+2 = 35 digits. A shorter key, such as one with an invalid
    // date, would be read past its end below, so it skips the sum and ends in 0.
    if (chave.size() >= 35) {
        int soma = 0;
        int peso = 2;
        for (qsizetype i = 34; i >= 0; --i) {
            soma += chave[i].digitValue() * peso;
            // Weights run from 2 to 9 from the right and start again: position 34 has 2, position
            // 27 has 9, position 26 has 2.
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        // A remainder of 4 gives 7. Remainders 0 and 1 would give 11 and 10, which are not one
        // digit, so they become 0.
        digito = resto < 2 ? 0 : 11 - resto;
    }
    return chave + QString::number(digito);
}

} // namespace tavoren::nfe
