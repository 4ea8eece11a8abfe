// Written documents, signed for real, against the published layout's schemas; the signature is then verified.

#include "NFeTeste.h"

#include "dfe/DFeUtil.h"
#include "nfe/model/NFeW.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Writes with an empty signature template, signs with xmlsec1 and checks schema and signature.
QString AssinarEValidar(TNFe& nfe, QString& assinado)
{
    TNFeW w(nfe);
    w.Opcoes.GerarTagAssinatura = taSempre;
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    if (!w.GerarXml())
        return QStringLiteral("alerts:\n") + w.Gerador.ListaDeAlertas.join(QLatin1Char('\n'));
    QString erro;
    assinado = AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro);
    if (assinado.isEmpty())
        return QStringLiteral("signing failed: ") + erro;
    const QString schema = ErrosSchema(assinado);
    if (!schema.isEmpty())
        return QStringLiteral("schema: ") + schema + QLatin1Char('\n') + w.Gerador.ArquivoFormatoXML;
    if (!AssinaturaTeste::Instancia().Verificar(assinado, erro))
        return QStringLiteral("signature: ") + erro;
    return {};
}

} // namespace

TEST(NFeWSchema, RepresentativeDocumentsValidateOnceSigned)
{
    int numero = 100;
    for (const CasoDocumento& caso : CasosDocumento()) {
        TNFe nfe = NFeCompleta(caso.modelo);
        nfe.Ide.nNF = ++numero;
        if (caso.preencher)
            caso.preencher(nfe);
        SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(numero));
        QString assinado;
        EXPECT_EQ(AssinarEValidar(nfe, assinado), QString());
    }
}

TEST(NFeWSchema, SignedDocumentWrittenAgainAsProcessedDocument)
{
    TNFe nfe = NFeCompleta(55);
    QString assinado;
    ASSERT_EQ(AssinarEValidar(nfe, assinado), QString());

    // The signature read back into the model is written again as it was: the document still verifies, now inside
    // the processed document with its protocol.
    LerAssinatura(assinado, nfe.signature);
    nfe.procNFe.nProt = QStringLiteral("135240000000123");
    nfe.procNFe.tpAmb = taHomologacao;
    nfe.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    nfe.procNFe.chNFe = nfe.infNFe.Id.mid(3);
    nfe.procNFe.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0));
    nfe.procNFe.digVal = nfe.signature.DigestValue;
    nfe.procNFe.cStat = 100;
    nfe.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    TNFeW w(nfe);
    ASSERT_TRUE(w.GerarXml()) << qPrintable(w.Gerador.ListaDeAlertas.join('\n'));
    const QString proc = w.Gerador.ArquivoFormatoXML;
    ASSERT_TRUE(proc.startsWith(QStringLiteral("<nfeProc")));
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procNFe_v4.00.xsd")), QString());
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(proc, erro)) << qPrintable(erro);

    // A changed amount breaks the signature.
    QString alterado = proc;
    alterado.replace(QStringLiteral("<vNF>21.00</vNF>"), QStringLiteral("<vNF>12.00</vNF>"));
    ASSERT_NE(alterado, proc);
    EXPECT_FALSE(AssinaturaTeste::Instancia().Verificar(alterado, erro));
}

TEST(NFeWSchema, MissingSchemaIsAnErrorNotAPass)
{
    EXPECT_FALSE(ErrosSchema(QStringLiteral("<NFe/>"), QStringLiteral("nao_existe.xsd")).isEmpty());
    // The layout's folder itself must be there for the tests above to mean anything.
    EXPECT_TRUE(QFileInfo::exists(PastaSchemasNFe() + QStringLiteral("/nfe_v4.00.xsd"))) << qPrintable(PastaSchemasNFe());
}
