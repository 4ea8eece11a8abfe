// The wholesale product register driven offscreen: a new product typed through its panels (packagings, suppliers,
// disaggregation, conversion) and saved with its stock row in the other companies; a save that fails leaving
// nothing; a stock row another connection makes during the save; the product rules, one table run against both
// product registers; the costs shown only with their right; and its picture for the documentation.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/search/FormL.h"
#include "products/record/UnFormProduto.h"
#include "products/record/UnFormProdutoAlternativo.h"
#include "products/wholesale/UnFormPro.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTabWidget>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test opens a screen over a seeded database, types into it by widget name and then compares
// rows read back with SQL. The entry and save helpers return the last warning shown or an empty
// string, so a step that must pass is compared with QString() and a refused one with its message.
// Answers to questions are queued before the click or key that raises them, because the question
// appears while that event is still being handled. The wholesale helpers act on the screen held in
// f, so abrir must come before them.
class FormProTest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        // The base runs first because the rows below refer to a brand, a department and a supplier
        // 20 that they do not insert themselves.
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        // Product 1 has 5 in stock, a reference and supplier 20; product 2 has no stock and an
        // empty reference. The codes are given explicitly, so the sequence has to be moved by
        // hand: after setval to 2, the next value drawn is 3, the code the first test expects. The
        // upsert lets the tax row be present already.
        sql("insert into pro (procod, prodes, prodesreduzida, promarcascod, prodeppcod, proncm, proref) values "
            " (1, 'FEIJAO', 'FEIJ', 1, 1, '1', 'REF-1'), (2, 'ARROZ', 'ARR', 1, 1, '1', '');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, estqtde) values "
            " (1, 1, 1, 1, '01', 5), (1, 2, 1, 1, '01', 0);"
            "insert into uve (uveprocod, uvetipo, uvedes, uvecodbar) values (1, 'P', 'PACOTE', '7891'), "
            " (2, 'P', 'PACOTE', '7892');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpecodproforn) values "
            " (1, 1, 20, 'P', 'F-1'), (1, 2, 20, 'P', 'F-2');"
            "insert into unidade values ('CX', 'CAIXA');"
            "insert into ncm values ('19053100', 'BISCOITOS');"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_descricao, "
            " cstpiscofins_nat) values ('01', 1, 'TRIBUTAVEL', 'S') on conflict (cstpiscofins_cod, "
            "cstpiscofins_regtribcod) do update set cstpiscofins_descricao = excluded.cstpiscofins_descricao;"
            "select setval('seq_pro', 2)");
    }
    // Undoes SetUp in reverse: the screen closes while the database fixture is still up, and the
    // login is cleared so that it does not carry over to a following test.
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    // Replaces f without closing the screen it held, so a test that opens the register again
    // leaves the earlier one first, through Fechar or tbSair.
    TFormPro* abrir()
    {
        DefinirMenuAtual(QStringLiteral("formpro"));
        f = new TFormPro;
        Mostrar(f);
        return f;
    }
    // Types the edits in order, then Enter in the last one; the warning it gave, '' when none.
    QString enter(const QList<std::pair<const char*, QString>>& edits, const char* ultimo)
    {
        respostas.AceitarAvisos();
        // The message list grows through the whole test, so only its growth tells whether this
        // entry warned. The count is taken before typing, which means a warning raised on leaving
        // one of the edits is returned too, not just one raised by Enter. With several, only the
        // last is returned.
        const int antes = respostas.Mensagens().size();
        for (const auto& [nome, texto] : edits)
            digitar(nome, texto);
        // The last field need not be among the edits typed: packagings are confirmed from
        // EditUVEVDispFV, which keeps whatever value the panel gave it.
        achar<QWidget>(ultimo)->setFocus();
        QTest::keyClick(achar<QWidget>(ultimo), Qt::Key_Return);
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }
    // Presses the button by name and does not touch f, which lets the rules test use it on the
    // retail register as well.
    QString gravar()
    {
        respostas.AceitarAvisos();
        const int antes = respostas.Mensagens().size();
        clicar("tbGravar");
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }
    // A new product with what it needs but its packagings and suppliers.
    void novo(const QString& descricao)
    {
        // Only the description goes through its edit; the other required fields are set straight
        // in the data module. The reduced description is left empty on purpose of the later check
        // that the save fills it from the description. The NCM and the '01' tax code are rows
        // seeded in SetUp.
        clicar("tbNovo");
        digitar("DBEdit7", descricao);
        TDMProduto& dm = *f->DM;
        dm.QPro["promarcascod"].SetAsInteger(1);
        dm.QPro["prodeppcod"].SetAsInteger(1);
        dm.QPro["proncm"].SetAsString(QStringLiteral("19053100"));
        dm.QEst["estappcod"].SetAsInteger(1);
        dm.QEst["estcecod"].SetAsInteger(1);
        dm.QEst["estcstpiscofinscod"].SetAsString(QStringLiteral("01"));
    }
    // One packaging and the main supplier, through the panels.
    void detalhesMinimos()
    {
        // To be called after novo, while the product is being inserted. The expectations sit in
        // here so that a refused entry is reported where it happens, not as a puzzling message
        // from the save. Tests that look for leftovers rely on the fixed texts 'PACOTE 200G' and
        // 'F-200'.
        EXPECT_EQ(enter({{"EditUVEVDes", "PACOTE 200G"}}, "EditUVEVDispFV"), QString());
        EXPECT_EQ(enter({{"EditFpeCod", "20"}, {"EditFPEcodproforn", "F-200"}, {"EditFPEMult", "1"}}, "EditFPEMult"),
                  QString());
    }

    // Becomes null by itself when the screen is destroyed, so it never points at a closed
    // register.
    QPointer<TFormPro> f;
};

TEST_F(FormProTest, ANewProductIsTypedThroughItsPanelsAndSavedInEveryCompany)
{
    abrir();
    novo(QStringLiteral("BISCOITO"));
    // Packagings: the first is the main one; the next defaults to alternative; a second main one is refused.
    EXPECT_EQ(enter({{"EditUVEVDes", "PACOTE 200G"}, {"EditUVEVCodBar", "789100"}}, "EditUVEVDispFV"), QString());
    achar<QWidget>("cbTipoUVE")->setFocus();
    EXPECT_EQ(enter({{"EditUVEVDes", "CAIXA 24"}, {"EditUVEVUn", "CX"}, {"EditUVEVMult", "24"}}, "EditUVEVDispFV"),
              QString());
    // Index 0 is the main kind, stored as 'P', and index 1 the alternative, stored as 'A'. Forcing
    // the main kind here provokes the refusal that names the packaging already holding that place.
    f->cbTipoUVE->setCurrentIndex(0);
    EXPECT_EQ(enter({{"EditUVEVDes", "FARDO"}}, "EditUVEVDispFV"),
              QStringLiteral("A embalagem: PACOTE 200G já é a embalagem principal."));
    // Back to the alternative kind, so that the repeated barcode is the only thing wrong with this
    // entry.
    f->cbTipoUVE->setCurrentIndex(1);
    EXPECT_EQ(enter({{"EditUVEVDes", "FARDO"}, {"EditUVEVCodBar", "789100"}}, "EditUVEVDispFV"),
              QStringLiteral("Código de Barras já está sendo utilizado."));
    // PACOTE 200G and CAIXA 24: neither refused FARDO left a row behind.
    EXPECT_EQ(f->DM->QUVE.RecordCount(), 2);

    // Suppliers: the main one with a cost item as a value, an alternative one.
    f->PageControl1->setCurrentIndex(1);
    // Index 1 makes the IPI a value, saved as 'V', and "1,5" typed with a decimal comma is stored
    // as 1.5000. The second supplier does not touch this combo and is saved as 'P' with 0.0000,
    // which shows that the panel returns to its defaults once a row is taken.
    achar<QComboBox>("cbFPEIPITipo")->setCurrentIndex(1);
    EXPECT_EQ(enter({{"EditFpeCod", "20"}, {"EditFPEcodproforn", "F-200"}, {"EditFPEqtMaster", "12"},
                     {"EditFPEPercValorIPI", "1,5"}, {"EditFPEMult", "2"}},
                    "EditFPEMult"),
              QString());
    achar<QWidget>("cbFPETipo")->setFocus();
    EXPECT_EQ(enter({{"EditFpeCod", "21"}, {"EditFPEcodproforn", "B-9"}, {"EditFPEMult", "0"}}, "EditFPEMult"),
              QStringLiteral("O Multiplicador de Entrada deve ser maior que zero."));
    // Only the multiplier is typed again: a refusal leaves the panel filled, so supplier 21 is
    // still there and the row is now accepted.
    EXPECT_EQ(enter({{"EditFPEMult", "1"}}, "EditFPEMult"), QString());

    // Disaggregation and conversion: a cut item of 0 % or none is taken; the conversion's multiplier must be above
    // zero.
    f->PageControl1->setCurrentIndex(6);
    EXPECT_EQ(enter({{"EditProCorteItemCod", "2"}, {"EditProCortePerc", "0"}}, "EditProCortePerc"), QString());
    EXPECT_EQ(enter({{"EditProCorteItemCod", "1"}, {"EditProCortePerc", ""}}, "EditProCortePerc"), QString());
    f->PageControl1->setCurrentIndex(7);
    EXPECT_EQ(enter({{"EditProConvertCod", "2"}, {"EditProConvertMult", "0"}}, "EditProConvertMult"),
              QStringLiteral("O multiplicador do Item deve ser maior que Zero."));
    EXPECT_EQ(enter({{"EditProConvertCod", "2"}, {"EditProConvertMult", "6"}}, "EditProConvertMult"), QString());

    EXPECT_EQ(gravar(), QString());
    EXPECT_FALSE(f->Editando());
    EXPECT_EQ(valor("select procod from pro where prodes = 'BISCOITO'"), QStringLiteral("3"));
    // The packaging code is only checked to be above zero, since its exact value does not matter
    // here. CAIXA 24 had no barcode typed and must hold null, and PACOTE 200G shows the defaults,
    // unit UN and multiplier 1.
    EXPECT_EQ(linhas("select uvedes, uvetipo, uveun, uvemult, uvecodbar is not null, uvecod > 0 from uve "
                     "where uveprocod = 3 order by uvedes"),
              QStringLiteral("CAIXA 24,A,CX,24.0000,f,t;PACOTE 200G,P,UN,1.0000,t,t"));
    EXPECT_EQ(linhas("select fpeempparcod, fpeforparcod, fpetipo, fpeqtmaster, fpemult, fpeipitipovalor, fpeipi "
                     "from fpe where fpeprocod = 3 order by fpeforparcod"),
              QStringLiteral("1,20,P,12,2.0000,V,1.5000;1,21,A,1,1.0000,P,0.0000"));
    // The stock row in every company, copied from this one's; the suppliers only here.
    EXPECT_EQ(linhas("select estempparcod, estappcod, estcecod from est where estprocod = 3 order by 1"),
              QStringLiteral("1,1,1;10,1,1;11,1,1;12,1,1"));
    EXPECT_EQ(linhas("select procorteitemprocod, procortepercdesag from procorte where procorteprincprocod = 3 "
                     "order by 1"),
              QStringLiteral("1,0.0000;2,0.0000"));
    EXPECT_EQ(linhas("select proconvertmpprocod, proconvertmult, proconvertcadusuparcod from proconvert "
                     "where proconvertprocod = 3"),
              QStringLiteral("2,6,30"));
    // The reduced description was never typed and takes the full one. Product 2 keeps its own
    // 'ARR', so the save changed just the product being saved.
    EXPECT_EQ(valor("select prodesreduzida from pro where procod = 3"), QStringLiteral("BISCOITO"));
    EXPECT_EQ(valor("select prodesreduzida from pro where procod = 2"), QStringLiteral("ARR"));
}

TEST_F(FormProTest, AFailedSaveLeavesNothingAndAStockRowMadeMeanwhileIsKept)
{
    abrir();
    // The database refuses the copy to company 11: nothing of the product is written anywhere.
    sql("create function f_recusa() returns trigger language plpgsql as $$ begin raise exception 'copia recusada'; "
        "end $$; create trigger t_recusa before insert on est for each row when (new.estempparcod = 11) "
        "execute function f_recusa()");
    novo(QStringLiteral("BOLACHA"));
    detalhesMinimos();
    EXPECT_TRUE(gravar().contains(QStringLiteral("copia recusada")));
    EXPECT_EQ(contar("pro where prodes = 'BOLACHA'"), 0);
    EXPECT_EQ(contar("uve where uvedes = 'PACOTE 200G'"), 0);
    EXPECT_EQ(contar("fpe where fpecodproforn = 'F-200'"), 0);
    // The seeded products are 1 and 2, so any stock row above them would come from the failed
    // save, whatever code it had drawn.
    EXPECT_EQ(contar("est where estprocod > 2"), 0);
    // The same screen saves the same product again below, and this time the copy to company 11 has
    // to succeed.
    sql("drop trigger t_recusa on est");

    // Another workstation makes the product's stock row in company 10 while this one saves: the save goes on,
    // and that row is left as the other made it.
    f->tbAlterarClick();
    // The hook's existing step is kept and called first, because assigning a new function would
    // otherwise drop it. It is captured by value, so the hook stays valid for as long as the
    // screen lives, even after the test body returns. Inserting from the hook puts the foreign row
    // in place after the save has begun, which an insert made before gravar would not do.
    const auto antes = f->Servico->AntesDaTransacao;
    f->Servico->AntesDaTransacao = [this, antes] {
        antes();
        sql(QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estcecod, estendresumido) "
                           "values (10, %1, 1, 1, 'OUTRA ESTACAO')")
                .arg(f->DM->CodigoProduto()));
    };
    EXPECT_EQ(gravar(), QString());
    const QString codigo = valor("select procod from pro where prodes = 'BOLACHA'");
    // Company 10 still has the other workstation's text, so its row was not overwritten, and
    // companies 11 and 12 got theirs, so meeting that row did not stop the copying.
    EXPECT_EQ(linhas("select estempparcod, coalesce(estendresumido, '') from est where estprocod = " + codigo
                     + " order by 1"),
              QStringLiteral("1,;10,OUTRA ESTACAO;11,;12,"));
}

// The rules a product must meet, the same on both registers: the retail one (main packaging and supplier on its
// page) and the wholesale one (its panels).
TEST_F(FormProTest, TheProductRulesAreTheSameOnBothRegisters)
{
    // One way to spoil a product that would otherwise be saved: ajustar breaks a rule and mensagem
    // is how the refusal must begin. The name serves only to identify the case in a failure.
    struct Caso {
        const char* nome;
        std::function<void(TDMProduto&)> ajustar;
        const char* mensagem; // its start
    };
    // Each case breaks one rule against the seeded rows: 'FEIJAO', 'FEIJ' and 'REF-1' belong to
    // product 1 and code 2 is ARROZ. For the minimum stock, 10 is set while the order point is
    // left as it was, so the point falls below the minimum.
    const Caso casos[] = {
        {"descrição", [](TDMProduto& d) { d.QPro["prodes"].SetAsString(QStringLiteral("FEIJAO")); },
         "A Descrição: 'FEIJAO' já está sendo utilizada no produto: 1"},
        {"reduzida", [](TDMProduto& d) { d.QPro["prodesreduzida"].SetAsString(QStringLiteral("FEIJ")); },
         "A Descrição Reduzida: 'FEIJ' já está sendo utilizada no produto: 1"},
        {"aplicação", [](TDMProduto& d) { d.QEst["estappcod"].Clear(); }, "Informe a aplicação do produto."},
        {"estoque mínimo", [](TDMProduto& d) { d.QEst["estqtdemin"].SetAsFloat(10); },
         "Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"},
        {"código", [](TDMProduto& d) { d.QPro["procod"].SetAsInteger(2); },
         "Este Código de produto já está sendo utilizado: 'ARROZ'"},
        {"referência", [](TDMProduto& d) { d.QPro["proref"].SetAsString(QStringLiteral("REF-1")); },
         "Referência já cadastrada."},
        {"NCM", [](TDMProduto& d) { d.QPro["proncm"].Clear(); }, "É obrigatório o preenchimento do campo \"NCM\""},
    };
    // Product 1 has stock in the company.
    const Caso alteracoes[] = {
        {"venda", [](TDMProduto& d) { d.QEst["estdispven"].SetAsString(QStringLiteral("N")); },
         "Atenção:  Produto tem estoque e foi marcado como NÃO DISPONIVEL PARA VENDA.\r\nRealizando essa ação"},
        {"fora de linha", [](TDMProduto& d) { d.QEst["estforalinha"].SetAsString(QStringLiteral("S")); },
         "Atenção:  Produto tem estoque e foi marcado como FORA DE LINHA.\r\nRealizando essa ação"},
    };

    // Each entry opens its register afresh and returns that screen's data module. The retail one
    // does not set f, so novo and detalhesMinimos cannot be used with it.
    const std::function<TDMProduto*()> registros[] = {
        [this] {
            DefinirMenuAtual(QStringLiteral("formproduto"));
            auto* r = new TFormProduto;
            Mostrar(r);
            return r->DM;
        },
        [this] { return abrir()->DM; },
    };
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r == 0 ? "TFormProduto" : "TFormPro");
        TDMProduto* dm = registros[r]();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // The retail product is filled directly in the data module, while the wholesale one
            // goes through its panels; from here on both face the same adjustment and the same
            // expected message.
            if (r == 0) {
                clicar("tbNovo");
                Preencher(*dm, QStringLiteral("BISCOITO"));
            } else {
                novo(QStringLiteral("BISCOITO"));
                detalhesMinimos();
            }
            // Applied last, so that filling in the product cannot overwrite the value that breaks
            // the rule.
            c.ajustar(*dm);
            EXPECT_TRUE(gravar().startsWith(QString::fromUtf8(c.mensagem))) << respostas.Ultima().mensagem.toStdString();
            EXPECT_EQ(contar("pro where prodes = 'BISCOITO'"), 0);
            respostas.Responder(mrYes);
            clicar("tbSair"); // leaves the product unsaved: the next case starts afresh
            // The screen just left took its data module with it, so dm has to be fetched again
            // before the next case.
            dm = registros[r]();
        }
        for (const Caso& c : alteracoes) {
            SCOPED_TRACE(c.nome);
            dm->QPro.Open(1);
            clicar("tbAlterar");
            c.ajustar(*dm);
            EXPECT_TRUE(gravar().startsWith(QString::fromUtf8(c.mensagem))) << respostas.Ultima().mensagem.toStdString();
            // The two flags joined: 'S' for sale and 'N' for not discontinued, as they were
            // before. The warning, answered as gravar answers it, leaves the stock row unchanged.
            EXPECT_EQ(valor("select estdispven || estforalinha from est where estprocod = 1 and estempparcod = 1"),
                      QStringLiteral("SN"));
            // The pending change is dropped before code 0, which no product has, is opened;
            // otherwise the first case's flag could still be there in the second.
            dm->QPro.CancelUpdates();
            dm->QPro.Open(0);
        }
        // Both registers use the same button names, so the retail one is closed before the
        // wholesale one is opened.
        Fechar();
    }
}

TEST_F(FormProTest, PackagingsAreAlteredRenamedAndDeletedFromTheirPanel)
{
    abrir();
    f->DM->QPro.Open(1);
    EXPECT_FALSE(f->tbCopiar->isEnabled() && f->Editando());
    clicar("tbAlterar");
    EXPECT_FALSE(f->tbCopiar->isEnabled());
    // Alter: the panel filled from the row; a new description renames the same row, its barcode kept.
    respostas.Responder(mrYes);
    // Leaving the field with a description already in the list raises the question answered in
    // advance: yes alters the row, while the no used further down chooses deletion.
    digitarCodigo("EditUVEVDes", QStringLiteral("PACOTE"), "cbTipoUVE");
    EXPECT_EQ(achar("EditUVEVCodBar")->text(), QStringLiteral("7891"));
    EXPECT_EQ(enter({{"EditUVEVDes", "PACOTE 1KG"}}, "EditUVEVDispFV"), QString());
    EXPECT_EQ(f->DM->QUVE.RecordCount(), 1);
    // A new one, then deleted again through the question.
    achar<QWidget>("cbTipoUVE")->setFocus();
    EXPECT_EQ(enter({{"EditUVEVDes", "CAIXA"}, {"EditUVEVUn", "CX"}}, "EditUVEVDispFV"), QString());
    respostas.Responder(mrNo).Responder(mrYes); // Excluir, and yes to the deletion
    digitarCodigo("EditUVEVDes", QStringLiteral("CAIXA"), "cbTipoUVE");
    EXPECT_EQ(f->DM->QUVE.RecordCount(), 1);
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select uvedes, uvecodbar from uve where uveprocod = 1"), QStringLiteral("PACOTE 1KG,7891"));

    // Duplicate: the suppliers and stock settings, no packaging; refused until the description changes.
    clicar("tbCopiar");
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);
    EXPECT_EQ(f->DM->QFPE.RecordCount(), 1);
    EXPECT_EQ(f->DM->QUVE.RecordCount(), 0);
    // The copy still has FEIJAO's description, which would be refused too. The packaging is
    // checked first, so the description's refusal shows only after a packaging has been entered.
    EXPECT_EQ(gravar(), QStringLiteral("Informe a(s) embalagem(s) de Saída deste produto."));
    EXPECT_EQ(enter({{"EditUVEVDes", "PACOTE 500G"}}, "EditUVEVDispFV"), QString());
    EXPECT_EQ(gravar(), QStringLiteral("A Descrição: 'FEIJAO' já está sendo utilizada no produto: 1"));
    // The reference is the supplier's other product's too.
    digitar("DBEdit7", QStringLiteral("FEIJAO PRETO"));
    // Product 1's 'FEIJ' would be refused as a repeated reduced description; emptied, it leaves
    // the reference as the rule that answers.
    f->DM->QPro["prodesreduzida"].Clear();
    EXPECT_EQ(gravar(), QStringLiteral("Referência já cadastrada."));
    digitar("DBEditRef", QStringLiteral("REF-2"));
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select fpeforparcod, fpecodproforn, estappcod from pro join fpe on fpeprocod = procod "
                     "join est on estprocod = procod and estempparcod = 1 where prodes = 'FEIJAO PRETO'"),
              QStringLiteral("20,F-1,1"));
}

TEST_F(FormProTest, TheChosenPictureIsStoredByTheSave)
{
    QTemporaryDir base;
    // Only the tavoren folder is made; the imagem folder inside it is left to the save. These
    // steps are asserts because nothing after them means anything without the folder and a real
    // picture.
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("tavoren")));
    const QString origem = base.filePath(QStringLiteral("foto.jpg"));
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    ASSERT_TRUE(imagem.save(origem, "JPG"));
    sql(QStringLiteral("update conf set confdirinst = '%1' where confempparcod = 1").arg(base.path()));
    abrir();
    novo(QStringLiteral("BISCOITO"));
    detalhesMinimos();
    respostas.EscolherArquivo(origem);
    clicar("sbSelecionarImagem");
    // Until the save the edit shows the file that was chosen; afterwards it shows the stored copy,
    // as the last check confirms.
    EXPECT_EQ(f->EditImagem->text(), origem);
    EXPECT_EQ(gravar(), QString());
    const QString codigo = valor("select procod from pro where prodes = 'BISCOITO'");
    // Named after the new product's code and its packaging's, as they are saved.
    const QString embalagem = valor("select lpad(cast(uvecod as text), 5, '0') from uve where uveprocod = " + codigo);
    // Zeros here would mean that the packaging had not received its code. The file name is the
    // product code as it is, followed by the packaging code padded to five digits: product 3 with
    // packaging 12 gives 300012.jpg.
    EXPECT_NE(embalagem, QStringLiteral("00000"));
    const QString esperado = base.filePath(QStringLiteral("tavoren/imagem/") + codigo + embalagem + QStringLiteral(".jpg"));
    EXPECT_EQ(valor("select proarqfoto from pro where procod = " + codigo), esperado);
    EXPECT_TRUE(QFileInfo::exists(esperado));
    EXPECT_EQ(f->EditImagem->text(), esperado);
}

// "&Buscar" lists the products (no basket or kit), those whose main packaging is not for sale in red; the row taken
// opens its product.
TEST_F(FormProTest, TheSearchDrawsProductsNotForSaleInRed)
{
    // The basket is marked as not for sale as well, so if the search let it through it would
    // appear as a third, red entry.
    sql("update uve set uvedispven = 'N' where uveprocod = 2; update uve set uvedispven = 'S' where uveprocod = 1;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, protipo) values "
        " (4, 'CESTA BASICA', 1, 1, '1', 'CB');"
        "insert into est (estempparcod, estprocod, estappcod, estcecod) values (1, 4, 1, 1);"
        "insert into uve (uveprocod, uvetipo, uvedes, uvedispven) values (4, 'P', 'CESTA', 'N')");
    abrir();
    // Runs while the search is open, and the value returned is the result that the double click
    // set. The cast is unchecked, so the dialog answered here must be the search form.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        QStringList linhas;
        for (int i = 0; i < l.QueryLoc.RecordCount(); ++i)
            linhas << l.QueryLoc.RecordValue(i, 2).toString() + u':' + l.DBGridBDrawColumnCell(i, 0).name();
        EXPECT_EQ(linhas.join(u'|').toStdString(), "ARROZ:#ff0000|FEIJAO:#000000");
        // FEIJAO is the last row, not the one the search starts on, so getting product 1
        // afterwards proves that the chosen row was opened.
        l.QueryLoc.Last();
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    clicar("tbBuscar");
    EXPECT_EQ(f->DM->CodigoProduto(), 1);
}

TEST_F(FormProTest, TaxRulesAndLotsOfTheProduct)
{
    // Both tax rules hang on NCM '1', the one product 1 has. The lot's stock of 7 agrees with its
    // movements, 10 in and 3 out.
    sql("insert into gt (gtcod, gtdes, gtaliqicms) values (1, 'NCM', 18), (2, 'PRODUTO', 12);"
        "insert into trib values ('1', 1, 'SP', 'SP', 1), ('1', 1, 'SP', 'RJ', 1);"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values (1, 1, 'P1', '2026-01-10', 'L1');"
        "insert into estlote values (1, 1, 1, 7);"
        "insert into estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod, estlotemvnatcod, estlotemvqtde, "
        " estlotemvcadhorario) values (1, 1, 1, 'E', 10, '2026-01-11'), (1, 1, 1, 'S', 3, '2026-01-12')");
    abrir();
    f->DM->QPro.Open(1);
    // Walks the query from its first row, so the text also pins the order, RJ before SP. It leaves
    // the cursor at the end.
    const auto regras = [this] {
        QStringList l;
        for (f->QTribE.First(); !f->QTribE.Eof(); f->QTribE.Next())
            l << f->QTribE["tribufdest"].AsString() + u' ' + f->QTribE["gtdes"].AsString();
        return l.join(u',');
    };
    // Without rules of its own the product shows its NCM's; with one, only its own.
    EXPECT_EQ(regras(), QStringLiteral("RJ NCM,SP NCM"));
    // The product's single rule, for RJ, replaces the whole NCM list: the SP rule disappears
    // instead of being merged in. The product is opened again to reload the rules.
    sql("insert into tribpro values (1, 1, 'SP', 'RJ', 2)");
    f->DM->QPro.Open(1);
    EXPECT_EQ(regras(), QStringLiteral("RJ PRODUTO"));

    // The lot with its stock in the company and its movements, newest first.
    EXPECT_EQ(f->QLote["estloteqtde"].AsString(), QStringLiteral("7"));
    EXPECT_EQ(f->QueryEstLoteMv.RecordCount(), 2);
    EXPECT_EQ(f->QueryEstLoteMv["estlotemvnatcod"].AsString(), QStringLiteral("S"));
    // A stock count open in the company keeps the lot register closed.
    sql("insert into inventario (inv_empparcod, inv_sta) values (1, 'AB')");
    respostas.Responder(mrOk);
    f->DBGridLoteDblClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não é possível alterar o Lote enquanto estiver aberto o processo de contagem de estoque."));
}

TEST_F(FormProTest, AHierarchyCodeTypedFillsTheLevelsAboveAndClearsThoseBelow)
{
    // A single chain, department 1, section 10, category 100, subcategory 1000, plus a department
    // 2 with nothing below it.
    sql("insert into depp values (2, 'BEBIDAS');"
        "insert into secp (secpcod, secpdes, secpdeppcod) values (10, 'MERCEARIA', 1);"
        "insert into cat (catcod, catdes, catsecpcod) values (100, 'BISCOITOS', 10);"
        "insert into scat (scatcod, scatdes, scatcatcod) values (1000, 'RECHEADOS', 100)");
    abrir();
    clicar("tbNovo");
    digitarCodigo("DBEditScatCod", QStringLiteral("1000"), "DBEditMarca");
    TQuery& pro = f->DM->QPro;
    // From 1000 alone the levels are found upwards: category 100, its section 10 and that
    // section's department 1.
    EXPECT_EQ(pro["prodeppcod"].AsString() + u' ' + pro["prosecpcod"].AsString() + u' ' + pro["procatcod"].AsString(),
              QStringLiteral("1 10 100"));
    EXPECT_EQ(achar("EditSecPDes")->text(), QStringLiteral("MERCEARIA"));
    // Another department: its levels below go.
    digitarCodigo("DBEditDeppCod", QStringLiteral("2"), "DBEditMarca");
    // The three codes are joined, so the result is empty only if every one of them was cleared.
    EXPECT_EQ(pro["prosecpcod"].AsString() + pro["procatcod"].AsString() + pro["proscatcod"].AsString(), QString());
    EXPECT_EQ(achar("EditCatDes")->text(), QString());
}

TEST_F(FormProTest, CostsAreShownOnlyWithTheRightToSeeThem)
{
    // Replaces the login from SetUp before the screen is opened; the right is granted further down
    // with the screen closed, and a new one is opened to pick it up.
    Sessao().Login = QStringLiteral("maria"); // not the support login
    abrir();
    // isHidden tells whether the box itself was hidden. isVisible would also be false for a box
    // that merely sits on a tab page not being shown.
    EXPECT_TRUE(achar<QWidget>("GroupBoxUltEntrada")->isHidden());
    EXPECT_TRUE(achar<QWidget>("GroupBoxCustos")->isHidden());
    Fechar();
    sql("insert into privesp (privespusucod, privespacao) values (30, 'PERMITIR_VER_CUSTO_PRODUTO')");
    abrir();
    EXPECT_FALSE(achar<QWidget>("GroupBoxUltEntrada")->isHidden());
}

TEST_F(FormProTest, ScreenRenders)
{
    abrir();
    f->DM->QPro.Open(1);
    FotografarTela(f, {nullptr, -1, {{"DBEdit7", QStringLiteral("FEIJAO")}}});
}

TEST_F(FormProTest, AlternativePackagingsScreenRenders)
{
    DefinirMenuAtual(QStringLiteral("formprodutouve"));
    sql("insert into uve (uveprocod, uvetipo, uvedes, uveun, uvemult, uvecodbar) values "
        " (1, 'A', 'CAIXA 12', 'CX', 12, '17891'), (1, 'A', 'FARDO 6', 'UN', 6, '27891')");
    auto* u = new TFormProdutoUVE;
    Mostrar(u);
    u->DM->QPro.Open(1);
    // The cells are given as row and column. Row 0 is CAIXA 12, not the main PACOTE, because this
    // screen lists only the alternative packagings.
    FotografarTela(u, {nullptr, -1, {{"DBGridUVE[0,1]", QStringLiteral("CAIXA 12")}, {"DBGridUVE[1,1]", QStringLiteral("FARDO 6")},
                                      {"DBGridUVE[0,2]", QStringLiteral("CX")}}});
}

} // namespace
