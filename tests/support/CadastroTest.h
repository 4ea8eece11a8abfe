#pragma once
// Base fixture of the register screens' tests: dbkuo on the test's fresh database as the transaction controller's
// database, company 1 logged in (each fixture names its user), and SQL run on the fixture's own connection.

#include "DatabaseTest.h"
#include "Digitacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace tavoren::test {

class CadastroTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dbkuo().Open(params());
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
    }
    void TearDown() override
    {
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        DatabaseTest::TearDown();
    }
    void Entrar(int usuario, const QString& login)
    {
        Sessao().Usuario = usuario;
        Sessao().Login = login;
    }
    // The answer of a register's search list: the row whose `campo` holds `codigo` is taken.
    static std::function<int(QWidget&)> escolherNaLista(const char* campo, int codigo)
    {
        return [campo, codigo](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QString::fromLatin1(campo), codigo));
            l.DBGridBDblClick();
            return l.ModalResult();
        };
    }
    void sql(const char* texto) { db().exec(texto); }
    // The message of what `acao` throws; '' when it throws nothing.
    static QString Recusa(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
    QString valor(const QString& texto) { return db().exec(texto.toUtf8().constData()).text(0, 0); }
};

} // namespace tavoren::test
