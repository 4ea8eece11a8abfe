#pragma once
// Fixture of the counter NF-e's tests: the support login, the program's folder and INI file of the test's own, the
// tax authority stand-in, the company's folders and the DANFE printer writing into a file (AmbienteNFeTeste.h), and
// an observer that records every call.

#include "tests/support/AmbienteNFeTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <memory>

namespace tavoren::test {

// Over CadastroTest, or over the invoicing tests' fixture for invoices made by the invoicing paths.
template <class Base>
class NFeBalcaoTesteDe : public Base {
protected:
    using Base::sql;
    void SetUp() override
    {
        Base::SetUp();
        this->Entrar(2, QStringLiteral("tavoren"));
        m_home = qgetenv("TAVOREN_HOME");
        ASSERT_EQ(PrepararAmbienteNFe(home, copias, sefaz), QString());
        dm = std::make_unique<TDMNFe>();
        dm->DefinirObservador(observador);
    }
    void TearDown() override
    {
        dm.reset();
        sefaz.reset();
        qputenv("TAVOREN_HOME", m_home);
        Base::TearDown();
    }
    void Ini(const QString& texto) { ASSERT_TRUE(GravarIniNFe(texto)); }
    bool Impresso() const { return QFile::exists(home.filePath(QStringLiteral("impressora.pdf"))); }

    QString copias = QStringLiteral("1");
    QTemporaryDir home;
    std::unique_ptr<AutoridadeFiscalTeste> sefaz;
    std::shared_ptr<ObservadorGravador> observador = std::make_shared<ObservadorGravador>();
    std::unique_ptr<TDMNFe> dm;
    ScriptedAnswers respostas;

private:
    QByteArray m_home;
};

using NFeBalcaoTeste = NFeBalcaoTesteDe<CadastroTest>;

} // namespace tavoren::test
