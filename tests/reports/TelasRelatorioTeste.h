#pragma once
// The report filter screens' tests: one table of cases per screen - what is done on it, the button pressed, and the
// lines the desktop viewer gets (a stand-in recording its arguments) or the print manager's text.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace tavoren::test {

using Acao = std::function<void(QWidget&)>;

// One run of a screen: what is done, the button pressed, and what reaches the report: the viewer's report and
// lines, or the print manager's "OPERATION text".
struct TCaso {
    const char* caso;
    Acao acao;
    const char* botao;
    const char* relatorio; // nullptr: the print manager
    QStringList linhas;    // the viewer's lines, or the manager's one text
};

inline void Texto(QWidget& f, const char* nome, const QString& t) { Achar<QLineEdit>(&f, nome)->setText(t); }
inline void Indice(QWidget& f, const char* nome, int i) { Achar<QComboBox>(&f, nome)->setCurrentIndex(i); }
inline void Marcar(QWidget& f, const char* nome, bool m) { Achar<QCheckBox>(&f, nome)->setChecked(m); }
inline void Opcao(QWidget& f, const char* nome, int i)
{
    Achar<QRadioButton>(&f, (QByteArray(nome) + '_' + QByteArray::number(i)).constData())->setChecked(true);
}

// The lines with some values changed (by name) and some removed ("-NAME").
inline QStringList Com(QStringList l, std::initializer_list<std::pair<const char*, QString>> trocas)
{
    for (const auto& [nome, valor] : trocas) {
        const QString n = QString::fromLatin1(nome);
        if (n.startsWith(u'-')) {
            l.removeIf([&](const QString& linha) { return linha.startsWith(n.mid(1) + u'='); });
            continue;
        }
        bool achou = false;
        for (QString& linha : l)
            if (linha.startsWith(n + u'=')) {
                linha = n + u'=' + valor;
                achou = true;
            }
        if (!achou)
            l << n + u'=' + valor;
    }
    return l;
}

class TelasRelatorioTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        Sessao().Usuario = 30;
        DefinirFabricaGerenciadorImpressao([this](const QString& operacao, const QString& parametros) {
            gerenciador << operacao + u' ' + parametros;
            return std::make_unique<QDialog>();
        });
        hoje = ObterDataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd"));
        curto = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    }
    void TearDown() override
    {
        DefinirFabricaGerenciadorImpressao(nullptr);
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }

    // Every case on a new screen of the class.
    void Conferir(const std::function<QWidget*()>& criar, std::initializer_list<TCaso> casos)
    {
        for (const TCaso& c : casos) {
            SCOPED_TRACE(c.caso);
            std::unique_ptr<QWidget> f(criar());
            f->show();
            c.acao(*f);
            gerenciador.clear();
            respostas.Limpar();
            respostas.AceitarAvisos();
            if (!c.relatorio)
                respostas.ResponderDialogo(int(mrCancel));
            Achar<QAbstractButton>(f.get(), c.botao)->click();
            if (!c.relatorio) {
                EXPECT_EQ(gerenciador, c.linhas);
                EXPECT_TRUE(viewer.Argumentos(200).isEmpty()) << "no viewer on the print manager's road";
                continue;
            }
            const QStringList a = viewer.Argumentos();
            ASSERT_GE(a.size(), 6);
            EXPECT_EQ(QDir(m_pasta.path()).relativeFilePath(a.at(3)),
                      QStringLiteral("relatorios/") + QLatin1String(c.relatorio));
            EXPECT_EQ(a.mid(6), c.linhas);
        }
    }
    QStringList Zeros(std::initializer_list<const char*> nomes)
    {
        QStringList l;
        for (const char* n : nomes)
            l << QLatin1String(n) + QStringLiteral("=0");
        return l;
    }

    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
    QStringList gerenciador;
    QString hoje, curto;
};


} // namespace tavoren::test
