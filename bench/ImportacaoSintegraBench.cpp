// Reading a printer's Sintegra file of 100,000 lines (a day's 60M, then 60D and 60I lines, as a busy month's file
// holds) into the tables against the bare inserts of the same rows, values already in hand, in one transaction, in
// one run: "ler/inserir" is the ratio of the two mean times; target at most 3. The reading parses each fixed-width
// line, converts its dates and implied decimals, completes the ICMS and inserts the row with the same statement.
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "fiscalbooks/printerimports/UnImportacaoSintegraECF.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tavoren;

namespace {

QString Arquivo(const QTemporaryDir& pasta, int linhas)
{
    const QString nome = pasta.filePath(QStringLiteral("sintegra.txt"));
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    const QByteArray cab = "20250301" + QByteArray("BE0912345678901").leftJustified(20);
    f.write("60M" + cab + "0012D000100000120000001000" + QByteArray(16, '0') + QByteArray(16, '0') + "\r\n");
    for (int i = 1; i < linhas; ++i) {
        const QByteArray codigo = QByteArray::number(i % 500 + 1).leftJustified(14);
        if (i % 2)
            f.write("60D" + cab + codigo + "0000000002000" + "0000000000002200" + "0000000000002200" + "1700" +
                    QByteArray(13, '0') + "\r\n");
        else
            f.write("60I" + cab + "2D" + QByteArray::number(i).rightJustified(6, '0') + "001" + codigo +
                    "0000000002000" + "0000000001100" + "000000001009" + "0700" + QByteArray(12, '0') + "\r\n");
    }
    return nome;
}

void inserir(int linhas)
{
    const QDateTime dia(QDate(2025, 3, 1), QTime(0, 0));
    const QString serie = QStringLiteral("BE0912345678901").leftJustified(20);
    ExecutarComando(QStringLiteral("insert into sint60m (sint60m_id, sint60m_arqid, sint60m_tip, sint60m_subtip, "
                                   "sint60m_dtemi, sint60m_numserie) values (nextval('seq_sint60m'), 1, 60, 'M', :0, "
                                   ":1)"),
                    QVariantList{dia, serie});
    for (int i = 1; i < linhas; ++i) {
        const QString codigo = QString::number(i % 500 + 1).leftJustified(14);
        if (i % 2)
            ExecutarComando(QStringLiteral("insert into sint60d (sint60d_id, sint60d_arqid, sint60d_tip, "
                                           "sint60d_subtip, sint60d_dtemi, sint60d_numserie, sint60d_codpro, "
                                           "sint60d_qtde, sint60d_valor, sint60d_bcicms, sint60d_staliq, "
                                           "sint60d_vicms) values (nextval('seq_sint60d'), 1, 60, 'D', :0, :1, :2, "
                                           "2, 22, 22, 17, 3.74)"),
                            QVariantList{dia, serie, codigo});
        else
            ExecutarComando(QStringLiteral("insert into sint60i (sint60i_id, sint60i_arqid, sint60i_tip, "
                                           "sint60i_subtip, sint60i_dtemi, sint60i_numserie, sint60i_modelodocfiscal, "
                                           "sint60i_numordem, sint60i_numitem, sint60i_codpro, sint60i_qtde, "
                                           "sint60i_valor, sint60i_bcicms, sint60i_staliq, sint60i_vicms, "
                                           "sint60i_excluido) values (nextval('seq_sint60i'), 1, 60, 'I', :0, :1, "
                                           "'2D', :2, 1, :3, 2, 11, 10.09, 7, 0.70, 'N')"),
                            QVariantList{dia, serie, i, codigo});
    }
}

void BM_LerArquivoSintegra(benchmark::State& state)
{
    static bench::BancoClonado banco;
    const int linhas = bench::Tamanho(100000, 100);
    QTemporaryDir pasta;
    const QString arquivo = Arquivo(pasta, linhas);
    const auto ler = [&] { LerArquivoSintegra(dbkuo(), arquivo, TVarianteSintegra::Arquivo); };
    double bruto = 0, leitura = 0;
    for (auto _ : state) {
        const int vezes = bench::Tamanho(3, 1);
        bench::MedirTransacao(1, [&] { inserir(linhas); });
        bench::MedirTransacao(1, ler);
        bruto = bench::MedirTransacao(vezes, [&] { inserir(linhas); });
        leitura = bench::MedirTransacao(vezes, ler);
    }
    state.counters["ms_inserir"] = bruto;
    state.counters["ms_ler"] = leitura;
    bench::Razao(state, "ler/inserir", leitura / bruto, 3);
}
BENCHMARK(BM_LerArquivoSintegra)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
