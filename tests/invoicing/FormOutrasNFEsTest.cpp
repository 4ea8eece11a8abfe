// The other outgoing invoices screen driven by its components: goods sent out and their stock moved once, the
// clerk's pending slot, numbering under one operation, a save failing inside, duplication, search and print, and the
// edge cases of the screen, its taxes, its items and its save as one table.
#include "OutrasNFEsTeste.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <QPlainTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

using OutrasNFEsTest = OutrasNFEsTeste;

} // namespace

// The main road of the stock: two products sent out for repair under an operation that moves the sale and the
// accounting stock. Saved, the invoice is numbered from its layout and holds its items, NF-e row and totals under its
// own code; the stock left once, each line with its movement row; nothing waits under a pending key.
TEST_F(OutrasNFEsTest, GoodsSentOutMoveTheStockOnce)
{
    abrir();
    nova(50, 700);
    item("100", "10");
    item("101", "4", "2,50");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 2"));
    EXPECT_EQ(f->LabelValorTotal->text(), QStringLiteral("Valor Total: 510,00"));
    // Typed so far: waiting in the clerk's slot.
    const int pendente = f->CodigoPendente();
    ASSERT_LT(pendente, 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfi where nfinfcod = %1").arg(pendente)), QStringLiteral("2"));

    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    const int nota = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(nota, 0);
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, trim(nfespecie), nfvlpro, nfvl, "
                                   "nfbcicms, nfvlicms from nf where nfcod = %1")
                        .arg(nota)),
              QStringLiteral("801,3,FT,P,55,NF,510.0000,510.0000,510.0000,91.8000"));
    EXPECT_EQ(texto(QStringLiteral("select nfiseq, nfiprocod, nfinfnum, nfinfserie, nfiqtde, nfivl, nfibcicms, nfivlicms, "
                                   "nficfopcod from nfi where nfinfcod = %1 order by nfiseq")
                        .arg(nota)),
              QStringLiteral("1,100,801,3,10.0000,500.0000,500.0000,90.0000,5949;"
                             "2,101,801,3,4.0000,10.0000,10.0000,1.8000,5949"));
    EXPECT_EQ(texto(QStringLiteral("select nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod from nfe where nfenfcod = %1")
                        .arg(nota)),
              QStringLiteral("801,3,50,2"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from nfi where nfinfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(estoque(100), QStringLiteral("90,90,0"));
    EXPECT_EQ(estoque(101), QStringLiteral("96,96,0"));
    EXPECT_EQ(texto(QStringLiteral("select estmvprocod, estmvnatcod, estmvqtde, estmvesp, estmvdoccod = %1, estmvrotina, "
                                   "estmvhistorico, estmvorigem, estmvopnfcod from estmv order by estmvprocod")
                        .arg(nota)),
              QStringLiteral("100,S,10.0000,GC,t,SAÍDA DE OUTRAS NF's [v25.02.03.01],SAIDA DE OUTRAS NFES,SAIDA DE OUTRAS "
                             "NFES,700;101,S,4.0000,GC,t,SAÍDA DE OUTRAS NF's [v25.02.03.01],SAIDA DE OUTRAS NFES,SAIDA "
                             "DE OUTRAS NFES,700"));
    // Shown as saved; printed and duplicated from here.
    EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_TRUE(f->tbDuplicar->isEnabled());
    EXPECT_TRUE(f->tbImprimir->isEnabled());
}
