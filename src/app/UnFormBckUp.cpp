/*
 * Reads the backup port from an INI file under the installation directory, then exchanges lines
 * with that port on the connection's server. Progress and received lines go to the same memo. A
 * missing file or port entry ends the run with a warning, and exceptions from the port reading
 * onwards become one message.
 */
#include "UnFormBckUp.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/IniFile.h"
#include "platform/TrocaLinhas.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>

namespace tavoren {

// Sets the wait and both callbacks, replacing what the caller put there; host, port and end mark
// must be set before. The callbacks hold the bare Log pointer, so the memo must outlive the
// exchange.
void TrocarLinhasLog(TTrocaLinhas& t, QPlainTextEdit* Log)
{
    t.Espera = QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"))
                   .value(QStringLiteral("Rede/EsperaLinhas"), 30000)
                   .toInt();
    // Also wipes the progress lines written before the connection; they stay readable only when
    // connecting fails.
    t.AoConectar = [Log] { Log->clear(); };
    t.AoLer = [Log](const QString& l) {
        if (!l.isEmpty())
            Log->appendPlainText(l);
    };
    TrocarLinhas(t);
}

TFormBckUp::TFormBckUp(QWidget* parent) : TFormBase(parent)
{
    // Built once and shared by every instance, so it names members and handlers by member pointer;
    // Construir applies them to this form.
    static const TDeclaracaoTela t{
        Tela("FormBckUp", "Aplicativo de Backup").Dimensoes(560, 400).Margens(4),
        Faixa("PanelTitulo", "Executar Backup"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbExecutar", "&Executar").Dica("Executa Backup do Banco de Dados").AoClicar(&TFormBckUp::tbExecutarClick),
          Botao("tbAjuda", "A&juda").Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").Dica("Retorna").AoClicar(&TFormBckUp::tbSairClick),
        Fim(),
        Linha(),
        Memo("Memo1", "", "").SomenteLeitura().Em(&TFormBckUp::Memo1).Esticada(),
    };
    Componentes.Construir(AreaCliente(), t);
}

void TFormBckUp::tbExecutarClick()
{
    Memo1->clear();
    const QString arquivo =
        ValorConf(QStringLiteral("confdirinst")).toString()
        + QStringLiteral("/tavoren/startTavoren.INI");
    Memo1->appendPlainText(QStringLiteral("Acessando arquivo: ") + arquivo);
    if (!QFile::exists(arquivo)) {
        MostrarMensagem(QStringLiteral("Não foi possível encontrar o arquivo:") + arquivo, tmAdvertencia);
        return;
    }
    try {
        // The default text doubles as the "no entry" mark tested below.
        const QString porta = IniFile(arquivo).readString(QStringLiteral("Backup"), QStringLiteral("Porta"),
                                                          QStringLiteral("Backup - PortaERROR"));
        Memo1->appendPlainText(QStringLiteral("Porta obtida: ") + porta);
        if (porta == QLatin1String("Backup - PortaERROR")) {
            MostrarMensagem(QStringLiteral("Não foi possível obter a porta do arquivo:") + arquivo, tmAdvertencia);
            return;
        }
        ObterDescricaoConexao();
        Memo1->appendPlainText(QStringLiteral("Conectando..."));
        Memo1->appendPlainText(QStringLiteral("Host: ") + Sessao().ServidorConexao);
        Memo1->appendPlainText(QStringLiteral("Porta: ") + porta);
        bool ok = false;
        const uint numero = porta.trimmed().toUInt(&ok);
        // Checked before the cast to quint16, which would turn 65536 into 0. " 5000 " passes as
        // 5000; "abc", an empty entry and "0" throw.
        if (!ok || numero == 0 || numero > 65535)
            throw std::runtime_error(("'" + porta + "' is not a valid integer value").toStdString());
        TTrocaLinhas troca;
        troca.Host = Sessao().ServidorConexao;
        troca.Porta = quint16(numero);
        troca.Fim = QStringLiteral("z!!!");
        TrocarLinhasLog(troca, Memo1);
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Problema no backup! Contate o suporte técnico.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
}

} // namespace tavoren
