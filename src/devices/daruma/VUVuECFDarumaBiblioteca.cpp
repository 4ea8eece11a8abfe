// The Daruma printers' files made through the maker's library: the driver configures the library, leaves the port
// to it for the call and takes the port back afterwards, whatever the call did.

#include "VUVuECFDaruma.h"
#include "VUVuECFDarumaComum.h"
#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "platform/BibliotecaDaruma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <map>

namespace tavoren {

using namespace daruma;

namespace {

const QString kArquivoDLL = QStringLiteral("DarumaFrameWork.dll");

QString pastaPrograma() { return QCoreApplication::applicationDirPath() + u'/'; }

// The folder of a file with its trailing separator.
QString pastaDe(const QString& Arquivo)
{
    const QString p = QFileInfo(Arquivo).path();
    return p.endsWith(u'/') ? p : p + u'/';
}

QString textoFinalidade(TVUVuECFFinalizaArqMFD f)
{
    switch (f) {
    case finMF: return QStringLiteral("MF");
    case finMFD: return QStringLiteral("MFD");
    case finTDM: return QStringLiteral("TDM");
    case finNFP: return QStringLiteral("NFP");
    case finCAT52:
    case finNFPTDM: return QStringLiteral("NFPTDM");
    case finSintegra: return QStringLiteral("SINTEGRA");
    case finSPED: return QStringLiteral("SPED");
    default: return {};
    }
}

QString erroDLL(const QString& Rotina, int Codigo)
{
    return QStringLiteral("Erro ao executar ") + Rotina + QStringLiteral(".\r\nCod.: ") + QString::number(Codigo) +
           u' ' + TVUVuECFDaruma::DescricaoErroDLL(Codigo);
}

} // namespace

QString TVUVuECFDaruma::DescricaoErroDLL(int Codigo)
{
    static const std::map<int, const char*> t = {
        {1, "Operação realizada com sucesso."},
        {0, "Erro durante a execução."},
        {-1, "Erro do Método."},
        {-2, "Parâmetro incorreto."},
        {-3, "Alíquota (Situação tributária) não programada."},
        {-4, "Chave do Registry não encontrada."},
        {-5, "Erro ao Abrir a porta de Comunicação."},
        {-6, "Impressora Desligada."},
        {-7, "Erro no Número do Banco."},
        {-8, "Erro ao Gravar as informações no arquivo de Status ou de Retorno de Info."},
        {-9, "Erro ao Fechar a porta de Comunicação."},
        {-10, "O ECF não tem a forma de pagamento e não permite cadastrar esta forma."},
        {-12, "A função executou o comando porém o ECF sinalizou Erro, chame a rStatusUltimoCmdInt_ECF_Daruma para "
              "identificar o Erro."},
        {-24, "Forma de Pagamento não Programada."},
        {-25, "Totalizador nao ECF Não Vinculado não Programado."},
        {-27, "Foi Detectado Erro ou Warning na Impressora."},
        {-28, "Time-Out."},
        {-40, "Tag XML Inválida."},
        {-50, "Problemas ao Criar Chave no Registry."},
        {-51, "Erro ao Gravar LOG."},
        {-52, "Erro ao abrir arquivo."},
        {-53, "Fim de arquivo."},
        {-60, "Erro na tag de formatação DHTML."},
        {-90, "Erro Configurar a Porta de Comunicação."},
        {-99, "Parâmetro inválido ou ponteiro nulo de parâmetro."},
        {-101, "Erro ao LER ou ESCREVER arquivo."},
        {-102, "Erro ao LER ou ESCREVER arquivo."},
        {-103, "Não foram encontradas as DLLs auxiliares (lebin.dll e LeituraMFDBin.dll)"},
        {-104, "Data informada é inferior ao primeiro documento emitido"},
        {-105, "Data informada é maior que a ultima redução Z impressa"},
        {-106, "Nao possui movimento fiscal"},
        {-107, "Porta de comunicação ocupada"},
        {-110, "Indica que o GT foi atualizado no arquivo de registro do PAF"},
        {-112, "O numero de serie ja existe no arquivo do PAF"},
        {-113, "ECF conectado nao cadastrado no arquivo do PAF"},
        {-114, "MFD Danificada"},
        {-115, "Erro ao abrir arquivos .idx/.dat/.mf"},
        {-116, "Intervalo solicitado não é válido"},
        {-117, "Impressora não identificada durante download dos binários"},
        {-118, "Erro ao abrir porta serial"},
        {-119, "Leitura dos binários abortada"},
    };
    const auto it = t.find(Codigo);
    return it != t.end() ? QString::fromUtf8(it->second) : QStringLiteral("Erro desconhecido.");
}

void TVUVuECFDaruma::configurarBiblioteca(IBibliotecaDaruma& bib, const QString& Pasta)
{
    const QString pasta = Pasta.trimmed().isEmpty() ? pastaPrograma() : Pasta;
    auto falha = [](int r, const QString& chamada) {
        if (r != 1)
            throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + u' ' + DescricaoErroDLL(r) +
                               QStringLiteral("\r\nao chamar: \r\n") + chamada);
    };
    falha(bib.eDefinirModoRegistro(QStringLiteral("2")), QStringLiteral("xeDefinirModoRegistro_Daruma( \"2\" )"));
    auto chave = [&](const QString& k, const QString& v) {
        falha(bib.regAlterarValor(k, v),
              QStringLiteral("xregAlterarValor_Daruma( \"%1\", \"%2\" ) ").arg(k, v));
    };
    chave(QStringLiteral("START\\Produto"), QStringLiteral("ECF"));
    chave(QStringLiteral("ECF\\ControleAutomatico"), QStringLiteral("1"));
    chave(QStringLiteral("ECF\\PortaSerial"), Dono().Porta());
    if (Dono().Modelo() == ecfEscECF)
        chave(QStringLiteral("ECF\\SCU\\Habilitar"), QStringLiteral("1"));
    chave(QStringLiteral("ECF\\Velocidade"), QString::number(Device()->Baud));
    chave(QStringLiteral("START\\LocalArquivos"), pasta);
    chave(QStringLiteral("START\\LocalArquivosRelatorios"), pasta);
}

void TVUVuECFDaruma::comBiblioteca(const QString& Pasta, const std::function<void(IBibliotecaDaruma&)>& f)
{
    const bool ativo = Ativo();
    // The port goes back to the driver as it was, whatever the library did.
    struct Volta {
        TVUVuECFDaruma& d;
        bool ativo;
        std::unique_ptr<IBibliotecaDaruma> bib;
        ~Volta() noexcept(false)
        {
            if (bib) {
                bib.reset();
                RelogioDispositivo().Pausar(300);
            }
            if (d.Ativo() != ativo && !std::uncaught_exceptions())
                d.SetAtivo(ativo);
            else if (d.Ativo() != ativo) {
                try {
                    d.SetAtivo(ativo);
                } catch (...) {
                }
            }
        }
    } volta{*this, ativo, nullptr};
    const QString caminho = PastaDLL() + kArquivoDLL;
    volta.bib = CarregarBibliotecaDaruma(caminho);
    if (!volta.bib->RotinaAusente().isEmpty())
        throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função: ") + volta.bib->RotinaAusente() +
                           QStringLiteral(" de: ") + kArquivoDLL);
    configurarBiblioteca(*volta.bib, Pasta);
    SetAtivo(false);
    f(*volta.bib);
}

void TVUVuECFDaruma::copiarTemporario(const QString& Temporario, const QString& Arquivo)
{
    if (QFileInfo(Temporario).absoluteFilePath().compare(QFileInfo(Arquivo).absoluteFilePath(), Qt::CaseInsensitive) ==
        0)
        return;
    QFile::remove(Arquivo);
    QFile::copy(Temporario, Arquivo);
    QFile::remove(Temporario);
}

void TVUVuECFDaruma::espelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                const QString& NomeArquivo)
{
    const QString pasta = pastaDe(NomeArquivo), temp = pasta + QStringLiteral("Espelho_MFD.txt");
    comBiblioteca(pasta, [&](IBibliotecaDaruma& bib) {
        const int r = bib.rGerarEspelhoMFD(Tipo, Inicial, Final);
        if (r != 1)
            throw EVUVuECFErro(erroDLL(QStringLiteral("rGerarEspelhoMFD_ECF_Daruma"), r));
    });
    if (!QFile::exists(temp))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de rGerarEspelhoMFD_ECF_Daruma.\r\nArquivo: "
                                          "\"Espelho_MFD.txt\" não gerado"));
    copiarTemporario(temp, NomeArquivo);
}

void TVUVuECFDaruma::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&)
{
    espelhoMFD(QStringLiteral("1"), DataInicial.toString(QStringLiteral("ddMMyy")),
               DataFinal.toString(QStringLiteral("ddMMyy")), NomeArquivo);
}

void TVUVuECFDaruma::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                          const TVUVuECFTipoDocumentoSet&)
{
    espelhoMFD(QStringLiteral("2"), num(COOInicial, 6), num(COOFinal, 6), NomeArquivo);
}

void TVUVuECFDaruma::relatorioLegal(const QString& Finalidade, const QString& Contador, const QString& Primeiro,
                                    const QString& Ultimo, const QString& Arquivo, const QString& NomeTemporario,
                                    bool VerificaArquivo)
{
    const QString pasta = pastaDe(Arquivo), temp = pasta + NomeTemporario;
    const bool ativo = Ativo();
    const bool emLinha = ativo || (Dono().Modelo() == ecfEscECF && Dono().Ativo());
    comBiblioteca(pasta, [&](IBibliotecaDaruma& bib) {
        if (emLinha) {
            const int r = bib.rGerarRelatorio(Finalidade, Contador, Primeiro, Ultimo);
            if (r != 1)
                throw EVUVuECFErro(erroDLL(QStringLiteral("xrGerarRelatorio_ECF_Daruma"), r));
        } else {
            const int r = bib.rGerarRelatorioOffline(Finalidade, Contador, Primeiro, Ultimo, pasta + QStringLiteral("Daruma.mf"),
                                                     pasta + QStringLiteral("Daruma.mfd"), pasta + QStringLiteral("Daruma.inf"));
            if (r != 1)
                throw EVUVuECFErro(erroDLL(QStringLiteral("rGerarRelatorioOffline_ECF_Daruma"), r));
        }
    });
    if (!VerificaArquivo)
        return;
    if (!QFile::exists(temp))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: 1 ") +
                           DescricaoErroDLL(1) + QStringLiteral("\r\nModo: ") +
                           (ativo ? QStringLiteral("On-Line") : QStringLiteral("Off-Line")) +
                           QStringLiteral("\r\nArquivo: \"") + NomeTemporario + QStringLiteral("\" não gerado"));
    copiarTemporario(temp, Arquivo);
}

void TVUVuECFDaruma::ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                          const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD Finalidade,
                                          TVUVuECFTipoContador TipoContador)
{
    if (Finalidade == finSintegra || Finalidade == finSPED)
        throw EVUVuECFErro(QStringLiteral("Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO"));
    const QString fin = textoFinalidade(Finalidade);
    if (fin.isEmpty())
        throw EVUVuECFErro(QStringLiteral("Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM"));
    QString contador;
    if (TipoContador == tpcCOO)
        contador = QStringLiteral("COO");
    else if (TipoContador == tpcCRZ)
        contador = QStringLiteral("CRZ");
    else
        throw EVUVuECFErro(QStringLiteral("Tipo de contador desconhecido, tipos válidos: CRZ, COO"));
    relatorioLegal(fin, contador, num(COOInicial, 6), num(COOFinal, 6), NomeArquivo,
                   QStringLiteral("ATO_") + fin + u'_' + contador + QStringLiteral(".TXT"), true);
}

void TVUVuECFDaruma::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&,
                                           TVUVuECFFinalizaArqMFD Finalidade)
{
    const QString fin = textoFinalidade(Finalidade);
    if (fin.isEmpty())
        throw EVUVuECFErro(QStringLiteral(
            "Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM, SINTEGRA, SPED"));
    const QString nome = Finalidade == finSintegra ? QStringLiteral("SINTEGRA.TXT")
                         : Finalidade == finSPED   ? QStringLiteral("SPED_DRM.TXT")
                                                   : QStringLiteral("ATO_") + fin + QStringLiteral("_DATA.TXT");
    // The library names the files of NFP and NFPTDM itself.
    const bool verifica = fin != QLatin1String("NFP") && fin != QLatin1String("NFPTDM");
    relatorioLegal(fin, QStringLiteral("DATAM"), DataInicial.toString(QStringLiteral("ddMMyyyy")),
                   DataFinal.toString(QStringLiteral("ddMMyyyy")), NomeArquivo, nome, verifica);
}

void TVUVuECFDaruma::GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString& DirArquivos,
                                        const QString&)
{
    ArquivoMFD_DLLPorData(DataInicial.startOfDay(), DataFinal.startOfDay(), DirArquivos, {docTodos}, finCAT52);
}

void TVUVuECFDaruma::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    QFile::remove(NomeArquivo);
    GravaLog(QStringLiteral("   xrEfetuarDownloadMF_ECF_Daruma"));
    comBiblioteca(QFileInfo(NomeArquivo).path(), [&](IBibliotecaDaruma& bib) {
        const int r = bib.rEfetuarDownloadMF(QFileInfo(NomeArquivo).fileName());
        if (r != 1)
            throw EVUVuECFErro(erroDLL(QStringLiteral("rEfetuarDownloadMF_ECF_Daruma"), r));
    });
}

void TVUVuECFDaruma::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo, const QString& Inicial,
                                            const QString& Final)
{
    QFile::remove(NomeArquivo);
    GravaLog(QStringLiteral("   xrEfetuarDownloadMFD_ECF_Daruma"));
    QString tipo = QStringLiteral("COO"), ini = QStringLiteral("000001"), fim = QStringLiteral("999999");
    if (Tipo == tfData) {
        tipo = QStringLiteral("DATAM");
        ini = Inicial;
        fim = Final;
    } else if (Tipo == tfCOO) {
        ini = Inicial;
        fim = Final;
    }
    comBiblioteca(QFileInfo(NomeArquivo).path(), [&](IBibliotecaDaruma& bib) {
        const int r = bib.rEfetuarDownloadMFD(tipo, ini, fim, QFileInfo(NomeArquivo).fileName());
        if (r != 1)
            throw EVUVuECFErro(erroDLL(QStringLiteral("rEfetuarDownloadMFD_ECF_Daruma"), r));
    });
}

void TVUVuECFDaruma::ProgramarBitmapPromocional(int Indice, const QString& NomeArquivoBMP, int Alinhamento)
{
    if (!MFD)
        return;
    if (Indice > 5)
        throw EVUVuECFErro(QStringLiteral("Posição do Bitmap dever ser um número entre 1 e 5."));
    if (NomeArquivoBMP.trimmed().isEmpty())
        throw EVUVuECFErro(QStringLiteral("Caminho para o arquivo de imagem não foi informado."));
    if (!QFile::exists(NomeArquivoBMP))
        throw EVUVuECFErro(QStringLiteral("Arquivo \"") + NomeArquivoBMP + QStringLiteral("\", não foi encontrado."));
    if (QFileInfo(NomeArquivoBMP).suffix().toUpper() != QLatin1String("BMP"))
        throw EVUVuECFErro(QStringLiteral("Arquivo \"") + NomeArquivoBMP +
                           QStringLiteral("\", deve ser um arquivo do tipo bitmap."));
    comBiblioteca(pastaPrograma(), [&](IBibliotecaDaruma& bib) {
        const int r = bib.eCarregarBitmapPromocional(NomeArquivoBMP, num(Indice, 2),
                                                     Alinhamento == 2 ? QStringLiteral("000") : QStringLiteral("001"));
        if (r != 1)
            throw EVUVuECFErro(erroDLL(QStringLiteral("eCarregarBitmapPromocional_ECF_Daruma"), r));
    });
}

void TVUVuECFDaruma::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    enviar(FS + QStringLiteral("C") + b(0xD6) + preenche(MD5, 42) + preenche(NomeVersao, 42));
    // The application lines of the library's own documents are a courtesy: the printer already has them.
    try {
        std::unique_ptr<IBibliotecaDaruma> bib = CarregarBibliotecaDaruma(PastaDLL() + kArquivoDLL);
        if (!bib->RotinaAusente().isEmpty())
            throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função: ") + bib->RotinaAusente());
        configurarBiblioteca(*bib, pastaPrograma());
        for (const auto& [k, v] : {std::pair{QStringLiteral("ECF\\MensagemApl1"), MD5},
                                   std::pair{QStringLiteral("ECF\\MensagemApl2"), NomeVersao}}) {
            const int r = bib->regAlterarValor(k, v);
            if (r != 1)
                throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao chamar: \r\n") +
                                   QStringLiteral("xregAlterarValor_Daruma( \"%1\", \"%2\" ) ").arg(k, v));
        }
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   IdentificaPAF: ") + QString::fromUtf8(e.what()));
    }
    RelogioDispositivo().Pausar(300);
}

} // namespace tavoren
