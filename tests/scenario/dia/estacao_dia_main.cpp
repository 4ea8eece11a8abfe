// A workstation of the day: its own process, connection and login (connection in TAVOREN_DIA_HOST/PORT/BANCO/
// USUARIO/SENHA, login in TAVOREN_DIA_LOGIN/FUNCIONARIO/SESSAO), answering every question as the operator of the
// day would (OperadorDia.h). It prints "FIM" at the end.
//
//   tavoren_estacao_dia vendas <plan file>
//       types the orders of the plan on the order screen offscreen as the operator does (client, lines, a sale
//       value below the table's where the plan says so, "Gravar"); a save the screen refuses is given up. A plan
//       line: "<client> <AA|AP> <product>:<quantity>[:<sale value>] ...". For each order it prints
//       "PEDIDO <code> <GRAVADO|DESISTIU> <messages joined by ' / '>". A line starting with "MORRE" is typed but not
//       saved: the workstation prints "DIGITANDO <code>" and waits to be killed in the middle of the order.
//       TAVOREN_DIA_SESSAO "nova": the workstation logs its own session in on its connection (RegistrarSessaoUsuario),
//       as the login does.
//   tavoren_estacao_dia faturar <load> <vehicle> <driver>
//       invoices the load on the workstation (the client-side invoicing); prints "FATURADO <load>" or
//       "RECUSADO <load> <messages>".
#include "DataSet.h"
#include "Digitacao.h"
#include "EventosConsulta.h"
#include "EventosPermissao.h"
#include "OperadorDia.h"
#include "Sessao.h"
#include "UnControleTransacao.h"
#include "UnFaturarCarga.h"
#include "UnPV.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QThread>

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

int Faturar(const QStringList& args)
{
    cenario::TOperadorDia operador;
    TDadosFaturamento dados;
    dados.TipoFrete = QStringLiteral("C");
    dados.Veiculo = args.value(1).toInt();
    dados.Motorista = args.value(2).toInt();
    dados.Emissao = dados.Saida = QDate::currentDate();
    dados.HoraSaida = QTime::currentTime();
    const int carga = args.value(0).toInt();
    const bool ok = FaturarCarga(carga, 1, {}, dados, QString(), false);
    const bool faturada = ok && AbrirConsultaValor(QStringLiteral("select carsta from car where carcod = :0"), carga)
                                        .toString() == QLatin1String("FT");
    if (faturada)
        std::printf("FATURADO %d\n", carga);
    else
        std::printf("RECUSADO %d %s\n", carga, qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
    return 0;
}

int Vendas(const QString& arquivoPlano)
{
    QFile arquivo(arquivoPlano);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 2;
    const QStringList plano = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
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
        QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
        const bool morre = partes.value(0) == QLatin1String("MORRE");
        if (morre)
            partes.removeFirst();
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
        if (morre) {
            std::printf("DIGITANDO %d\n", codigo);
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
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
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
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
    Sessao().Numero = ambiente("TAVOREN_DIA_SESSAO") == QLatin1String("nova")
                          ? RegistrarSessaoUsuario(1, Sessao().Usuario, QStringLiteral("10.0.0.99"))
                          : ambiente("TAVOREN_DIA_SESSAO").toLongLong();
    const int r = args[0] == QLatin1String("faturar") ? Faturar(args.mid(1)) : Vendas(args[1]);
    std::puts("FIM");
    return r;
}
