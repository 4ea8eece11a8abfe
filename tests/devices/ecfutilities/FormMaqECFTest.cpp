// The ECF machine register opened from the menu panel: its required fields, the keys its edits take, the company
// lookup; a printer registered for the logged-in company is accepted by the utilities' coupon printing, the same
// printer moved to another company refused.

#include "UtilitarioECFTeste.h"
#include "devices/ecfutilities/TelasUtilitariosECF.h"
#include "devices/ecfutilities/UnFormECFUtil.h"
#include "devices/ecfutilities/UnFormMaqECF.h"
#include "framework/dispatch/UnTelas.h"
#include "tests/support/Digitacao.h"
#include "tests/support/MenuTeste.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tavoren::test {
namespace {

class FormMaqECFTest : public UtilitarioECFTeste {
protected:
    void SetUp() override
    {
        UtilitarioECFTeste::SetUp();
        InstalarTelasUtilitariosECF();
        sql("insert into par (parcod, pardes) values (9, 'FILIAL NORTE'); insert into emp (empparcod) values (9);");
        menu = std::make_unique<TMenuTeste>();
    }
    void TearDown() override
    {
        menu.reset();
        UtilitarioECFTeste::TearDown();
    }
    template <class T> T* rotina(const char* descricao, const char* atalho, const char* classe)
    {
        return menu->Rotina<T>(descricao, atalho, classe);
    }
    TFormMaqECF* registro() { return rotina<TFormMaqECF>("Impressoras ECF", "126", "TFormMaqECF"); }
    // The utilities' printing of the waiting coupons; true when the printer was accepted.
    bool imprimir()
    {
        auto* u = rotina<TFormECFUtil>("Utilitário ECF", "136", "TFormECFUtil");
        if (!u)
            return false;
        u->cbQualquerData->setChecked(true);
        u->VUVuECF1.SetTimeOut(3);
        u->bbSelecionarClick();
        const int antes = int(comandos(QStringLiteral("AC|")).size());
        u->bbImprimirClick();
        return comandos(QStringLiteral("AC|")).size() > antes;
    }
    std::unique_ptr<TMenuTeste> menu;
};

TEST_F(FormMaqECFTest, APrinterRegisteredForTheCompanyIsAcceptedByTheCouponPrintingAndForAnotherRefused)
{
    notaCupom(10);
    TFormMaqECF* f = registro();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Manutenção de Impressoras ECF")));
    EXPECT_EQ(f->PanelTitulo->text(), QStringLiteral("IMPRESSORAS ECF"));
    auto* serie = Achar(f, "DBEdit2");
    auto* modelo = Achar(f, "DBEdit1");
    auto* caixa = Achar(f, "DBEdit3");
    auto* empresa = Achar(f, "DBEdit25");
    auto* nomeEmpresa = Achar(f, "EditEmpDes");
    ASSERT_TRUE(serie && modelo && caixa && empresa && nomeEmpresa);
    QWidget* bbEmp = Achar<QWidget>(f, "bbEmp");
    EXPECT_FALSE(bbEmp->isEnabled());

    f->tbNovo->click();
    EXPECT_TRUE(bbEmp->isEnabled());
    // Each required field refused in turn, in screen order, while the rest stay empty.
    const struct {
        QLineEdit* edit;
        const char* texto;
        const char* recusa;
    } campos[] = {{serie, "sim0012345", "É obrigatório o preenchimento do campo \"Nº Série - Fabricação\""},
                  {modelo, "mp-4000 th", "É obrigatório o preenchimento do campo \"Modelo\""},
                  {caixa, "1a,2", "É obrigatório o preenchimento do campo \"Caixa\""},
                  {empresa, "1", "É obrigatório o preenchimento do campo \"Empresa\""}};
    for (const auto& c : campos) {
        SCOPED_TRACE(c.recusa);
        respostas.Responder(mrOk);
        f->tbGravar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusa));
        EXPECT_EQ(valor("select count(*) from maq_ecf"), "0");
        FocarEDigitar(c.edit, QString::fromLatin1(c.texto));
    }
    // Model and serial in capitals, the cash desk without the letter; leaving the code shows the company.
    FocarEDigitar(serie, QString());
    EXPECT_EQ(nomeEmpresa->text(), valor("select pardes from par where parcod = 1"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select maq_ecf_fab, maq_ecf_mod, maq_ecf_cx, maq_empparcod from maq_ecf"),
              "SIM0012345,MP-4000 TH,1,2,1");
    EXPECT_TRUE(f->PanelCodigo->text().startsWith(QStringLiteral(" Código => ")));
    // The picture of docs/maqecf.png (TAVOREN_CAPTURA).
    QApplication::processEvents();
    FotografarTela(f, {.Textos = {{"DBEdit1", "MP-4000 TH"}, {"DBEdit2", "SIM0012345"}, {"Label_DBEdit1", "Modelo"}}});

    EXPECT_TRUE(imprimir());
    EXPECT_EQ(valor("select count(*) from nfecf where nfecfcupom is not null"), "1");

    // The same machine moved to another company: this company's printing refuses it.
    notaCupom(11);
    f = registro();
    ASSERT_NE(f, nullptr);
    f->tbAlterar->click();
    Redigitar(empresa, QStringLiteral("9"));
    FocarEDigitar(serie, QString());
    EXPECT_EQ(nomeEmpresa->text(), QStringLiteral("FILIAL NORTE"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select maq_empparcod from maq_ecf"), "9");
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."));
}

} // namespace
} // namespace tavoren::test
