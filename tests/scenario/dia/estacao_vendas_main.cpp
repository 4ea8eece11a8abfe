// A sales workstation of the day: its own process, connection and login, typing the orders of a plan on the order
// screen offscreen as the operator does (client, lines, a sale value below the table's where the plan says so,
// "Gravar"), answering every question as the operator of the day would. A save the screen refuses is given up.
//
//   tavoren_estacao_vendas <plan file>      (connection in TAVOREN_DIA_HOST/PORT/BANCO/USUARIO/SENHA,
//                                            login in TAVOREN_DIA_LOGIN/FUNCIONARIO/SESSAO)
//
// A plan line: "<client> <AA|AP> <product>:<quantity>[:<sale value>] ...". For each order it prints
// "PEDIDO <code> <GRAVADO|DESISTIU> <messages joined by ' / '>", and "FIM" at the end.
#include "DataSet.h"
#include "Digitacao.h"
#include "EventosPermissao.h"
#include "OperadorDia.h"
#include "Sessao.h"
#include "UnControleTransacao.h"
#include "UnPV.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <cstdio>

using namespace tavoren;

namespace {

template <class T = QLineEdit> T* achar(QWidget* tela, const char* nome)
{
    T* w = tela->findChild<T*>(QLatin1String(nome));
    if (!w) {
        std::fprintf(stderr, "componente %s não encontrado\n", nome);
        std::exit(2);
    }
    return w;
}

void clicar(QWidget* tela, const char* nome) { achar<QToolButton>(tela, nome)->click(); }

QString ambiente(const char* nome) { return qEnvironmentVariable(nome); }

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile arquivo(QString::fromLocal8Bit(argv[1]));
    if (!arquivo.open(QIODevice::ReadOnly))
        return 2;
    const QStringList plano = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);

    pg::ConnectionParams p;
    p.host = ambiente("TAVOREN_DIA_HOST");
    p.port = ambiente("TAVOREN_DIA_PORT").toInt();
    p.database = ambiente("TAVOREN_DIA_BANCO");
    p.user = ambiente("TAVOREN_DIA_USUARIO");
    p.password = ambiente("TAVOREN_DIA_SENHA");
    dbkuo().Open(p);
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    Sessao().Login = ambiente("TAVOREN_DIA_LOGIN");
    Sessao().Usuario = ambiente("TAVOREN_DIA_FUNCIONARIO").toInt();
    Sessao().Numero = ambiente("TAVOREN_DIA_SESSAO").toLongLong();
    DefinirMenuAtual(QStringLiteral("venpvpvoa"));

    cenario::TOperadorDia operador;
    QPointer<TFormPV> f = new TFormPV;
    f->setProperty("Tipo", QStringLiteral("TL"));
    f->show();
    QApplication::setActiveWindow(f);
    if (!QTest::qWaitForWindowActive(f))
        std::fputs("janela não ativa\n", stderr);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar(f, "bbseta");

    for (const QString& linha : plano) {
        const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
        operador.mensagens.clear();
        clicar(f, "tbNovo");
        const int codigo = f->CodigoPedido();
        // The client typed and left, as the operator does: its book, payment type, plan and operation follow.
        tavoren::test::Redigitar(f->DBEditCliCod, partes[0]);
        f->DBEditPedCli->setFocus();
        if (partes[1] == QLatin1String("AP"))
            f->RGSituacao->Escolher(0);
        f->PageControl1->setCurrentIndex(1);
        for (int i = 2; i < partes.size(); ++i) {
            const QStringList item = partes[i].split(u':');
            achar(f, "EditProCod")->setText(item[0]);
            if (!f->ValidarProduto())
                continue;
            achar(f, "EditQtde")->setText(item[1]);
            if (item.size() > 2) {
                achar(f, "EditVlVenda")->setText(item[2]);
                f->EditVlVendaExit();
            }
            clicar(f, "bbIncluir");
        }
        clicar(f, "tbGravar");
        const bool gravado = !f->QueryPV.IsEditing();
        if (!gravado)
            f->Desistir();
        std::printf("PEDIDO %d %s %s\n", codigo, gravado ? "GRAVADO" : "DESISTIU",
                    qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
        std::fflush(stdout);
    }
    delete f.data();
    std::puts("FIM");
    return 0;
}
