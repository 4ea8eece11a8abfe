// The Bematech printers' memory files made through the maker's library: the library opens the serial port itself,
// so the driver leaves the port for the call and takes it back afterwards, whatever the call did.

#include "VUVuECFBematech.h"
#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "platform/BibliotecaImpressoraFiscal.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tavoren {

namespace {

const QString kArquivoDLL = QStringLiteral("Bemafi32.dll");
const QString kVersaoMinima = QStringLiteral("6.1.1.6");

const char* const kFuncoes[] = {
    "Bematech_FI_ReloadINIFile",          "Bematech_FI_AbrePortaSerial",     "Bematech_FI_FechaPortaSerial",
    "Bematech_FI_ArquivoMFDPath",         "Bematech_FI_EspelhoMFD",          "Bematech_FI_GeraRegistrosCAT52MFD",
    "Bematech_FI_DownloadMFD",            "Bematech_FI_DownloadMF",          "Bematech_FI_RelatorioSintegraMFD",
    "Bematech_FI_GeraRegistrosSpedCompleto",
};

// True when `Versao` is older than `Minima`, part by part as numbers.
bool versaoAnterior(const QString& Versao, const QString& Minima)
{
    const QStringList v = Versao.split(u'.'), m = Minima.split(u'.');
    for (int i = 0; i < std::max(v.size(), m.size()); ++i) {
        const int a = v.value(i).trimmed().toInt(), b = m.value(i).trimmed().toInt();
        if (a != b)
            return a < b;
    }
    return false;
}

QString pastaDe(const QString& Arquivo)
{
    const QString p = QFileInfo(Arquivo).path();
    return p.endsWith(u'/') ? p : p + u'/';
}

QString data(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString digitos(int n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

int numeroFinalidade(TVUVuECFFinalizaArqMFD f)
{
    switch (f) {
    case finMF: return 0;
    case finMFD: return 1;
    case finRZ: return 3;
    case finRFD: return 4;
    default: return 2;
    }
}

void falhaChamada(const QString& Nome, int Codigo, const QString& Porta)
{
    if (Codigo != 1)
        throw EVUVuECFErro(QStringLiteral("Erro ao executar ") + Nome + QStringLiteral(".\r\n") +
                           TVUVuECFBematech::TextoErroDLL(Codigo, Porta));
}

void exigirArquivo(const QString& Nome, const QString& Arquivo)
{
    if (!QFile::exists(Arquivo))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de ") + Nome + QStringLiteral(".\r\nArquivo: \"") +
                           Arquivo + QStringLiteral("\" não gerado"));
}

} // namespace

QString TVUVuECFBematech::TextoErroDLL(int Codigo, const QString& Porta)
{
    const QString m = MensagemRetornoImpressoraFiscal(Codigo, nullptr, Porta);
    return QStringLiteral("Cod.: ") + QString::number(Codigo) + (m.isEmpty() ? QString() : QStringLiteral(" - ") + m);
}

QString TVUVuECFBematech::arquivoINI() const
{
    return AcharArquivoSemCaixa(PastaDLL(), QStringLiteral("BemaFI32.INI"));
}

void TVUVuECFBematech::PreparaINI(const QString& Pasta)
{
    IniFile ini(arquivoINI());
    ini.setAutoSave(false);
    const QString s = QStringLiteral("Sistema");
    ini.writeString(s, QStringLiteral("Porta"), m_portaDLL);
    ini.writeString(s, QStringLiteral("ControlePorta"), QStringLiteral("1"));
    if (!Pasta.isEmpty())
        ini.writeString(s, QStringLiteral("Path"), QDir::toNativeSeparators(Pasta));
    ini.writeInteger(s, QStringLiteral("ProtocoloUnico"), Dono().Modelo() == ecfEscECF ? 1 : 0);
    if (!ini.save())
        throw EVUVuECFErro(QStringLiteral("Erro ao gravar ") + ini.fileName() + QStringLiteral(": ") +
                           ini.errorString());
}

void TVUVuECFBematech::CarregaFuncoesDLL()
{
    if (!m_biblioteca)
        m_biblioteca = CarregarBibliotecaImpressoraFiscal(PastaDLL() + kArquivoDLL);
    auto vincular = [&](const QString& nome) {
        if (!m_biblioteca->PossuiFuncao(nome))
            throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função:") + nome + QStringLiteral(" de: ") +
                               kArquivoDLL);
    };
    vincular(QStringLiteral("Bematech_FI_VersaoDll"));
    QString versao;
    if (m_biblioteca->VersaoDll(versao) == 1) {
        versao = versao.trimmed().replace(u',', u'.');
        if (versaoAnterior(versao, kVersaoMinima))
            throw EVUVuECFErro(QStringLiteral("A versão de ") + kArquivoDLL + QStringLiteral(" é: ") + versao +
                               QStringLiteral("\r\nVocê deve atualizar para no mímimo: ") + kVersaoMinima);
    }
    for (const char* f : kFuncoes)
        vincular(QLatin1String(f));
}

void TVUVuECFBematech::DescarregaDLL() { m_biblioteca.reset(); }

void TVUVuECFBematech::AbrePortaDLL(const QString& Pasta)
{
    m_portaDLL = Dono().Porta();
    GravaLog(QStringLiteral("   Desativando VUVuECF"));
    SetAtivo(false);
    RelogioDispositivo().Pausar(300);
    const QString ini = arquivoINI();
    auto preparar = [&] {
        GravaLog(QStringLiteral("   Verificando arquivo: ") + ini + QStringLiteral(", Porta:") + m_portaDLL +
                 QStringLiteral(", Path:") + Pasta);
        PreparaINI(Pasta);
    };
    if (QFile::exists(ini))
        preparar();
    CarregaFuncoesDLL();
    m_biblioteca->ReloadINIFile();
    GravaLog(QStringLiteral("   xBematech_FI_AbrePortaSerial"));
    int r = m_biblioteca->AbrePortaSerial();
    if (r == -4) {
        GravaLog(QStringLiteral("      Erro = -4"));
        preparar();
        GravaLog(QStringLiteral("   xBematech_FI_AbrePortaSerial"));
        r = m_biblioteca->AbrePortaSerial();
    }
    if (r != 1)
        throw EVUVuECFErro(QStringLiteral("Erro em Bematech_FI_AbrePortaSerial\r\n") + TextoErroDLL(r, m_portaDLL));
}

void TVUVuECFBematech::FechaPortaDLL(bool Reativar)
{
    GravaLog(QStringLiteral("   xBematech_FI_FechaPortaSerial"));
    if (m_biblioteca)
        m_biblioteca->FechaPortaSerial();
    DescarregaDLL();
    GravaLog(QStringLiteral("   Ativar VUVu: ") + (Reativar ? QStringLiteral("SIM") : QStringLiteral("NAO")));
    if (Reativar)
        SetAtivo(true);
}

void TVUVuECFBematech::comBiblioteca(const QString& Pasta, const std::function<void(IBibliotecaImpressoraFiscal&)>& f)
{
    const bool ativo = Ativo();
    try {
        AbrePortaDLL(Pasta);
        f(*m_biblioteca);
    } catch (...) {
        // The port goes back after a failure too; a failure to reactivate then replaces the first one.
        FechaPortaDLL(ativo);
        throw;
    }
    FechaPortaDLL(ativo);
}

std::pair<QString, QString> TVUVuECFBematech::chavesAssinatura() const
{
    const QString a = Dono().ChaveAssinaturaMFD1.trimmed(), b = Dono().ChaveAssinaturaMFD2.trimmed();
    if (a.isEmpty() || b.isEmpty())
        throw EVUVuECFErro(QStringLiteral("As chaves de assinatura dos arquivos da MFD não foram configuradas."));
    return {a, b};
}

namespace {

// While the library holds the port the driver is inactive, and its user is the first one.
const QString kUsuarioDLL = QStringLiteral("1");

// The owner set on the component, else the logged-in company's.
TProprietarioArquivoFiscal proprietario(const TVUVuECF& ecf)
{
    return ecf.Proprietario.Vazio() ? ProprietarioEmpresaLogada() : ecf.Proprietario;
}

} // namespace

void TVUVuECFBematech::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                             const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&)
{
    const auto [k1, k2] = chavesAssinatura();
    QFile::remove(NomeArquivo);
    const QString nome = QStringLiteral("Bematech_FI_EspelhoMFD");
    comBiblioteca(pastaDe(NomeArquivo), [&](IBibliotecaImpressoraFiscal& b) {
        falhaChamada(nome, b.EspelhoMFD(NomeArquivo, data(DataInicial), data(DataFinal), QStringLiteral("D"),
                                        kUsuarioDLL, k1, k2), m_portaDLL);
    });
    exigirArquivo(nome, NomeArquivo);
}

void TVUVuECFBematech::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                            const TVUVuECFTipoDocumentoSet&)
{
    const auto [k1, k2] = chavesAssinatura();
    QFile::remove(NomeArquivo);
    const QString nome = QStringLiteral("Bematech_FI_EspelhoMFD");
    comBiblioteca(pastaDe(NomeArquivo), [&](IBibliotecaImpressoraFiscal& b) {
        falhaChamada(nome, b.EspelhoMFD(NomeArquivo, digitos(COOInicial, 6), digitos(COOFinal, 6), QStringLiteral("C"),
                                        kUsuarioDLL, k1, k2), m_portaDLL);
    });
    exigirArquivo(nome, NomeArquivo);
}

void TVUVuECFBematech::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                             const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&,
                                             TVUVuECFFinalizaArqMFD Finalidade)
{
    if (Finalidade == finSintegra && DataInicial.toString(QStringLiteral("MMyyyy")) !=
                                         DataFinal.toString(QStringLiteral("MMyyyy")))
        throw EVUVuECFErro(QStringLiteral("Permitido somente o período de um mês."));
    const bool assinado = Finalidade == finMF || Finalidade == finMFD || Finalidade == finTDM ||
                          Finalidade == finRZ || Finalidade == finRFD;
    std::pair<QString, QString> chaves;
    if (assinado)
        chaves = chavesAssinatura();
    TProprietarioArquivoFiscal dono;
    if (Finalidade == finSintegra || Finalidade == finSPED)
        dono = proprietario(Dono());
    QFile::remove(NomeArquivo);
    QString nome = QStringLiteral("xBematech_FI_ArquivoMFDPath");
    comBiblioteca(pastaDe(NomeArquivo), [&](IBibliotecaImpressoraFiscal& b) {
        if (assinado) {
            falhaChamada(nome, b.ArquivoMFDPath({}, NomeArquivo, data(DataInicial), data(DataFinal),
                                                QStringLiteral("D"), kUsuarioDLL, numeroFinalidade(Finalidade),
                                                chaves.first, chaves.second, 1), m_portaDLL);
        } else if (Finalidade == finSintegra) {
            nome = QStringLiteral("xBematech_FI_RelatorioSintegraMFD");
            IBibliotecaImpressoraFiscal::TParametrosSintegra p;
            p.Arquivo = NomeArquivo;
            p.Mes = DataInicial.toString(QStringLiteral("MM"));
            p.Ano = DataInicial.toString(QStringLiteral("yyyy"));
            p.RazaoSocial = dono.RazaoSocial;
            p.Endereco = dono.Endereco;
            p.Numero = dono.Numero;
            p.Complemento = dono.Complemento;
            p.Bairro = dono.Bairro;
            p.Cidade = dono.Cidade;
            p.CEP = dono.CEP;
            p.Telefone = dono.Telefone;
            p.Fax = dono.Fax;
            p.Contato = dono.Contato;
            falhaChamada(nome, b.RelatorioSintegraMFD(p), m_portaDLL);
        } else if (Finalidade == finSPED) {
            nome = QStringLiteral("xBematech_FI_GeraRegistrosSpedCompleto");
            const IBibliotecaImpressoraFiscal::TParametrosSped p{
                QString(),          NomeArquivo,         data(DataInicial),   data(DataFinal),
                QStringLiteral("T"), QStringLiteral("5102"), QStringLiteral(" "), QStringLiteral("00,00"),
                QStringLiteral("00,00"), dono.RazaoSocial, dono.Municipio};
            falhaChamada(nome, b.GeraRegistrosSpedCompleto(p), m_portaDLL);
        }
    });
    exigirArquivo(nome, NomeArquivo);
}

void TVUVuECFBematech::ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                            const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD Finalidade,
                                            TVUVuECFTipoContador TipoContador)
{
    const auto [k1, k2] = chavesAssinatura();
    const bool reducoes = TipoContador == tpcCRZ;
    const int largura = reducoes ? 4 : 6;
    QFile::remove(NomeArquivo);
    const QString nome = QStringLiteral("xBematech_FI_ArquivoMFDPath");
    comBiblioteca(pastaDe(NomeArquivo), [&](IBibliotecaImpressoraFiscal& b) {
        falhaChamada(nome, b.ArquivoMFDPath({}, NomeArquivo, digitos(COOInicial, largura), digitos(COOFinal, largura),
                                            reducoes ? QStringLiteral("Z") : QStringLiteral("C"), kUsuarioDLL,
                                            numeroFinalidade(Finalidade), k1, k2, 1), m_portaDLL);
    });
    exigirArquivo(nome, NomeArquivo);
}

void TVUVuECFBematech::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    QFile::remove(NomeArquivo);
    comBiblioteca(pastaDe(NomeArquivo), [&](IBibliotecaImpressoraFiscal& b) {
        GravaLog(QStringLiteral("   xBematech_FI_DownloadMF"));
        falhaChamada(QStringLiteral("xBematech_FI_ArquivoMF"), b.DownloadMF(NomeArquivo), m_portaDLL);
    });
}

void TVUVuECFBematech::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo,
                                              const QString& Inicial, const QString& Final)
{
    QFile::remove(NomeArquivo);
    const QString tipo = Tipo == tfData  ? QStringLiteral("1")
                         : Tipo == tfCOO ? QStringLiteral("2")
                                         : QStringLiteral("0");
    comBiblioteca(pastaDe(NomeArquivo), [&](IBibliotecaImpressoraFiscal& b) {
        GravaLog(QStringLiteral("   xBematech_FI_DownloadMFD"));
        falhaChamada(QStringLiteral("xBematech_FI_ArquivoMFD"),
                     b.DownloadMFD(NomeArquivo, tipo, Inicial, Final, kUsuarioDLL), m_portaDLL);
    });
}

void TVUVuECFBematech::GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString& DirArquivos,
                                          const QString&)
{
    const QString pasta = DirArquivos.endsWith(u'/') ? DirArquivos : DirArquivos + u'/';
    const QString mfd = pasta + QStringLiteral("download.mfd");
    auto dia = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    comBiblioteca(pasta, [&](IBibliotecaImpressoraFiscal& b) {
        falhaChamada(QStringLiteral("xBematech_FI_DownloadMFD"),
                     b.DownloadMFD(mfd, QStringLiteral("1"), dia(DataInicial), dia(DataFinal), kUsuarioDLL),
                     m_portaDLL);
        for (QDate d = DataInicial; d <= DataFinal; d = d.addDays(1)) {
            const int r = b.GeraRegistrosCAT52MFD(mfd, dia(d));
            if (r != 1)
                throw EVUVuECFErro(QStringLiteral("Erro ao executar xBematech_FI_GeraRegistrosCAT52MFD.\r\n") +
                                   TextoErroDLL(r, m_portaDLL) + QStringLiteral("\r\nPara a data de: \"") + dia(d)
                                       + u'"');
        }
    });
}

} // namespace tavoren
