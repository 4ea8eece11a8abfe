// The alternative packagings and suppliers screens driven offscreen: rows typed in the panel under the grid, the
// list checks (a barcode twice, a unit too long, the main supplier again) and the save of each list.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "products/record/UnFormProdutoAlternativo.h"

#include <QComboBox>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormProdutoAlternativoTest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (1, 'FEIJAO', 1, 1, '1'), "
            " (2, 'ARROZ', 1, 1, '1');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod) values "
            " (1, 1, 1, 1, '01');"
            "insert into uve (uveprocod, uvetipo, uvedes, uvecodbar) values (1, 'P', 'PACOTE', '7891'), "
            " (2, 'P', 'PACOTE', '7893');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpecodproforn) values "
            " (1, 1, 20, 'P', 'F-1');"
            "insert into unidade values ('CX', 'CAIXA'), ('FD', 'FARDO')");
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    template <class T> T* abrir(const char* menu)
    {
        DefinirMenuAtual(QString::fromLatin1(menu));
        auto* f = new T;
        Mostrar(f);
        f->DM->QPro.Open(1); // as "&Buscar" leaves it
        clicar("tbAlterar");
        return f;
    }
    // Types the panel's edits in order and presses Enter in the last one; the warning shown, '' when none.
    QString adicionar(const QList<std::pair<const char*, QString>>& edits, const char* ultimo)
    {
        respostas.AceitarAvisos();
        const int antes = respostas.Mensagens().size();
        for (const auto& [nome, texto] : edits)
            digitar(nome, texto);
        achar<QWidget>(ultimo)->setFocus();
        QTest::keyClick(achar<QWidget>(ultimo), Qt::Key_Return);
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }
    QString gravar()
    {
        respostas.Responder(mrYes);
        respostas.AceitarAvisos();
        const int antes = respostas.Mensagens().size();
        clicar("tbGravar");
        return respostas.Mensagens().size() > antes + 1 ? respostas.Ultima().mensagem : QString();
    }
};

TEST_F(FormProdutoAlternativoTest, AlternativePackagingsAreCheckedInTheListAndSavedWithCodes)
{
    auto* f = abrir<TFormProdutoUVE>("formprodutouve");
    EXPECT_EQ(f->DM->QUVE.RecordCount(), 0); // the main packaging is not listed
    EXPECT_EQ(gravar(), QStringLiteral("Informe a(s) embalagem(s) Alternativas deste produto."));

    EXPECT_EQ(adicionar({{"EditUVEDes", "CAIXA 12"}, {"EditUVEUn", "CX"}, {"EditUVEMult", "12"},
                         {"EditUVECodBar", "5555"}},
                        "EditUVEDispFV"),
              QString());
    // The entered edits took their defaults.
    TQuery& uve = f->DM->QUVE;
    EXPECT_EQ(QStringList({uve["uvedes"].AsString(), uve["uvetipo"].AsString(), uve["uveun"].AsString(),
                           uve["uvemult"].AsString(), uve["uvedivunit"].AsString(), uve["uvedispfv"].AsString()})
                  .join(u' '),
              QStringLiteral("CAIXA 12 A CX 12 1 S"));

    // A second row with the same barcode, then a unit of more than two letters: refused, nothing added.
    EXPECT_EQ(adicionar({{"EditUVEDes", "FARDO"}, {"EditUVECodBar", "5555"}}, "EditUVEDispFV"),
              QStringLiteral("Este Código de Barras esta sendo usado nesse DataSet na embalagem: CAIXA 12"));
    achar("EditUVEUn")->setText(QStringLiteral("FARDO")); // pasted, never looked up
    EXPECT_EQ(adicionar({{"EditUVEDes", "FARDO"}, {"EditUVECodBar", "6666"}}, "EditUVEDispFV"),
              QStringLiteral("A Unidade \"FARDO\" tem mais de 2 letras: informe uma unidade de até 2 letras."));
    EXPECT_EQ(f->DM->QUVE.RecordCount(), 1);

    // A barcode another product has is refused when the row is posted; allowed by the company, it is taken.
    achar("EditUVEUn")->setText(QStringLiteral("FD"));
    EXPECT_EQ(adicionar({{"EditUVEDes", "FARDO"}, {"EditUVECodBar", "7893"}}, "EditUVEDispFV"),
              QStringLiteral("Este Código de Barras esta sendo usado no produto: 2 ARROZ na embalagem: PACOTE"));
    sql("update conf set conf_permite_dupli_codbarras = 'S' where confempparcod = 1");
    EXPECT_EQ(adicionar({{"EditUVEDes", "FARDO"}}, "EditUVEDispFV"), QString());
    EXPECT_EQ(contar("uve where uveprocod = 1"), 1); // nothing written before the save
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select uvedes, uvetipo, uveun, uvecodbar from uve where uveprocod = 1 and uvecod > 0 order by uvedes"),
              QStringLiteral("CAIXA 12,A,CX,5555;FARDO,A,FD,7893;PACOTE,P,,7891"));
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta);
}

TEST_F(FormProdutoAlternativoTest, AlternativeSuppliersAreSavedAndTheMainOneIsRefusedByName)
{
    auto* f = abrir<TFormProdutoFPE>("formprodutofpe");
    EXPECT_EQ(f->DM->QFPE.RecordCount(), 0);
    // The main supplier typed as an alternative: a clear refusal, not the database's duplicate key.
    EXPECT_EQ(adicionar({{"EditFpeCod", "20"}, {"EditFPEcodproforn", "X"}, {"EditFPEqtMaster", "1"},
                         {"EditFPEMult", "1"}},
                        "EditFPEPercValorOutrasDespForn"),
              QStringLiteral("O fornecedor: 20 - FORNECEDOR A já é o fornecedor principal deste produto."));
    EXPECT_EQ(f->DM->QFPE.RecordCount(), 0);

    achar<QComboBox>("cbFPEIPITipo")->setCurrentIndex(1);
    EXPECT_EQ(adicionar({{"EditFpeCod", "21"}, {"EditFPEcodproforn", "B-77"}, {"EditFPEqtMaster", "6"},
                         {"EditFPEMult", "2"}, {"EditFPEPercValorIPI", "1,5"}},
                        "EditFPEPercValorOutrasDespForn"),
              QString());
    // Taken again from the list: the panel shows its kinds.
    respostas.Responder(mrYes);
    digitarCodigo("EditFpeCod", QStringLiteral("21"), "EditFPEcodproforn");
    EXPECT_EQ(achar("EditFPEcodproforn")->text(), QStringLiteral("B-77"));
    EXPECT_EQ(achar<QComboBox>("cbFPEIPITipo")->currentText(), QStringLiteral("Valor"));
    EXPECT_EQ(achar<QComboBox>("cbFPEFreteTipo")->currentText(), QStringLiteral("Percentual"));
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select fpeforparcod, fpetipo, fpecodproforn, fpeqtmaster, fpemult, fpeipitipovalor, fpeipi, "
                     "fpefretetipovalor from fpe where fpeprocod = 1 and fpeempparcod = 1 order by fpeforparcod"),
              QStringLiteral("20,P,F-1,0,1.0000,,0.0000,;21,A,B-77,6,2.0000,V,1.5000,P"));
}

} // namespace
