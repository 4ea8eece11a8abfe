// The RFD day file made from its journal: 1,000 and then 100,000 journal lines (a fifth of them coupons, three
// fifths their items, a fifth payments, each sealed with its hash), checked, turned into records and signed with the
// EAD line. "linha100k/linha1k" is the cost of a line at 100,000 over that at 1,000, the median over rounds; target
// at most 1.5 (the per-line cost stays flat: the journal is streamed, never held whole, and the digest reads in
// blocks). Needs no database.
#include "ExecucaoBench.h"
#include "devices/paf/VUVuRFD.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tavoren;

namespace {

// The writer as the day change leaves it: the printer's folders, its code and the taxpayer, no component.
void Preparar(TVUVuRFD& rfd, const QString& pasta)
{
    rfd.SetDirRFD(pasta + QStringLiteral("/RFD"));
    rfd.NumSerieECF = QStringLiteral("BE0912345678901");
    rfd.DirECF = pasta + QStringLiteral("/RFD/12345678.901");
    rfd.DirECFLog = rfd.DirECF + QStringLiteral("/log");
    QDir().mkpath(rfd.DirECFLog);
    rfd.ECF_RFDID = QStringLiteral("BE6");
    rfd.CONT_CNPJ = QStringLiteral("11222333000181");
    rfd.CONT_NumUsuario = 1;
    rfd.SetDiaMov(QDate(2026, 3, 2));
}

void Diario(const TVUVuRFD& rfd, int linhas)
{
    QByteArray e14, e15, e21;
    auto selar = [&](const QString& l) { return (l + QStringLiteral("|$|") + rfd.CalcularHashLinha(l) + QStringLiteral("\r\n")).toLatin1(); };
    for (int i = 0; i < linhas; ++i) {
        const QString coo = QString::number(100 + i / 5).rightJustified(6, u'0');
        switch (i % 5) {
        case 0:
            e14 += selar(coo + coo + QStringLiteral("20260302") + QString(14, u'0') + QString(13, u'0') + u'V'
                         + QString(13, u'0') + u'V' + QString(14, u'0') + u'N' + QString(13, u'0') + u'D'
                         + QString(40, u' ') + QString(14, u'0'));
            break;
        case 4:
            e21 += selar(coo + coo + QStringLiteral("000000DINHEIRO       0000000001000N") + QString(13, u'0'));
            break;
        default:
            e15 += selar(coo + coo + QString::number(i % 5).rightJustified(3, u'0')
                         + QStringLiteral("7891000100103 ") + QStringLiteral("ARROZ TIPO 1 5KG").leftJustified(100)
                         + QStringLiteral("0000150UN 00001000000001500000000000000000000135001T1800N")
                         + QString(33, u'0') + QStringLiteral("T22"));
        }
    }
    for (const auto& [nome, dados] : {std::pair{"e14.txt", &e14}, std::pair{"e15.txt", &e15}, std::pair{"e21.txt", &e21}}) {
        QFile f(rfd.DirECFLog + u'/' + QLatin1String(nome));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(*dados);
    }
}

double Gerar(TVUVuRFD& rfd, int linhas)
{
    Diario(rfd, linhas);
    const auto inicio = bench::Relogio::now();
    rfd.GerarArquivoRFD();
    return bench::Ms(inicio);
}

void BM_ArquivoRFD(benchmark::State& state)
{
    QTemporaryDir pasta;
    qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("dados"))));
    TVUVuRFD rfd;
    Preparar(rfd, pasta.path());
    const int pequeno = bench::Tamanho(1000, 100), grande = bench::Tamanho(100000, 1000);
    std::vector<double> msPequeno, msGrande, razao;
    for (auto _ : state) {
        Gerar(rfd, pequeno);  // warm-up: the key file, the folders
        for (int rodada = 0; rodada < bench::Tamanho(5, 1); ++rodada) {
            msPequeno.push_back(Gerar(rfd, pequeno));
            msGrande.push_back(Gerar(rfd, grande));
            razao.push_back((msGrande.back() / grande) / (msPequeno.back() / pequeno));
        }
        if (!QFile::exists(rfd.ArqRFD))
            state.SkipWithError("no day file");
    }
    state.counters["ms_1k"] = bench::Mediana(msPequeno);
    state.counters["ms_100k"] = bench::Mediana(msGrande);
    bench::Razao(state, "linha100k/linha1k", bench::Mediana(razao), 1.5);
}
BENCHMARK(BM_ArquivoRFD)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
