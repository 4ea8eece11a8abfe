/*
 * Validates and formats party documents (CPF, CNPJ, state registration) and splits a cheque's CMC7
 * line, leaving the check-digit rules to the platform units. Apart from the edit check, which
 * rewrites its QLineEdit, and the mask setter, the helpers work on plain strings.
 * ValidarCNPJCPFCadastro drives datasets: it validates the party's document, searches `par` for
 * the same digits and may cancel the insert and reopen role and party on the code found, so its
 * caller can return to a different record.
 */
#include "EventosDocumento.h"

#include "PapelParceiro.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/Cmc7.h"
#include "platform/DocumentoFiscal.h"
#include "platform/InscricaoEstadual.h"

#include <QApplication>
#include <QLineEdit>

namespace tavoren {

namespace {

bool cpfCadastro(const QString& d)
{
    // The registers refuse the eleven numbers of one repeated digit, which fit the rule.
    return documento::cpfValido(d) && d.count(d.at(0)) != d.size();
}

// Of the repeated-digit numbers only the zeros fit the CNPJ rule: twelve ones give a weighted sum
// of 58 and a check digit of 8, not 1.
bool cnpjCadastro(const QString& d) { return documento::cnpjValido(d) && d != QLatin1String("00000000000000"); }

// The kind of document a role takes for a number of that many digits: 'F', 'J', or '\0' (none: refused).
QChar tipoDoPapel(const TPapelParceiro* papel, qsizetype digitos)
{
    if (!papel)
        return {};
    return papel->Documento == u'A' ? (digitos < 12 ? u'F' : u'J') : papel->Documento;
}

bool identificador(const QString& s)
{
    if (s.isEmpty() || s.size() > 63 || s.at(0).isDigit())
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return true;
}

// A name from the program's components as a quoted SQL identifier (as the server folds unquoted names).
QString nomeSQL(const QString& nome)
{
    // Table and column names cannot be bound as parameters, so they are checked before entering
    // the statement; a quote character never passes, hence no escaping.
    if (!identificador(nome))
        throw std::invalid_argument("nome de tabela ou campo inválido: " + nome.toStdString());
    return u'"' + nome.toLower() + u'"';
}

// Only a TQuery receives `codigo`; any other dataset is reopened with whatever selection it
// already has.
void reabrir(TDataSet& ds, int codigo)
{
    if (auto* q = dynamic_cast<TQuery*>(&ds)) {
        q->Open(codigo);
    } else {
        ds.Close();
        ds.Open();
    }
}

} // namespace

// Punctuates without validating: 12345678901 becomes 123.456.789-01, and every length other than
// 11 takes the CNPJ layout, so an empty text gives "../-".
QString FormatarCPFCNPJ(const QString& Texto)
{
    const QString t = Texto.trimmed();
    QString r;
    r.reserve(t.size() + 4);
    if (t.size() == 11) {
        r.append(QStringView(t).mid(0, 3)).append(u'.').append(QStringView(t).mid(3, 3)).append(u'.')
            .append(QStringView(t).mid(6, 3)).append(u'-').append(QStringView(t).mid(9));
    } else {
        const QStringView v(t);
        r.append(v.mid(0, 2)).append(u'.').append(v.mid(2, 3)).append(u'.').append(v.mid(5, 3)).append(u'/')
            .append(v.mid(8, 4)).append(u'-').append(v.mid(12));
    }
    return r;
}

void AjustarMascaraCPFCNPJ(TField& Campo)
{
    if (Campo.IsNull())
        return;
    // The length is taken from the raw value, so the field must hold bare digits: a punctuated CPF
    // has 14 characters and would select the CNPJ mask.
    const QString v = Campo.AsString();
    if (v == QLatin1String("*"))
        Campo.SetEditMask(QString());
    else
        Campo.SetEditMask(QLatin1String(v.size() < 12 ? MascaraCPF : MascaraCNPJ));
}

// Accepts punctuated text and any `Tipo` of F, J or A; another type is refused. The registers'
// extra refusal of repeated digits is not applied here.
bool ValidarCPFCNPJ(const QString& Texto, QChar Tipo)
{
    const QString d = ExtrairDigitos(Texto);
    if (Tipo == u'A')
        Tipo = d.size() < 12 ? u'F' : u'J';
    if (Tipo == u'F')
        return documento::cpfValido(d);
    if (Tipo == u'J')
        return documento::cnpjValido(d);
    return false;
}

bool ValidarCPFCNPJEdit(QLineEdit* Edit, QChar Tipo)
{
    const QString d = ExtrairDigitos(Edit->text());
    const QChar tipo = Tipo == u'A' ? (d.size() < 12 ? u'F' : u'J') : Tipo;
    if (ValidarCPFCNPJ(d, tipo)) {
        Edit->setText(documento::formatarCpfCnpj(d));
        return true;
    }
    MostrarMensagem(tipo == u'F' ? QStringLiteral("Informe CPF válido.") : QStringLiteral("Informe CNPJ válido."), 4);
    Edit->clear();
    Edit->setFocus();
    return false;
}

void ValidarCNPJCPFCadastro(TDataSource& DsParceiro, const TPapelParceiro* PapelParceiro)
{
    if (!PapelParceiro)
        PapelParceiro = PapelParceiroDaTela(QApplication::activeWindow());
    TDataSet* Papel = PapelParceiro ? PapelParceiro->DataSet : nullptr;
    TDataSet& par = *DsParceiro.DataSet();
    TField& campo = par[u"parcnpjcpf"];
    const QString digitos = ExtrairDigitos(campo.AsString());

    const QChar tipo = tipoDoPapel(PapelParceiro, digitos.size());
    const bool valido = tipo == u'F' ? cpfCadastro(digitos) : tipo == u'J' ? cnpjCadastro(digitos) : false;
    if (!valido) {
        AvisarInformeUm(tipo == u'J' || (tipo.isNull() && digitos.size() >= 12) ? QStringLiteral("CNPJ válido.")
                                                                               : QStringLiteral("CPF válido."));
        Abort();
    }
    const QString mascara = QLatin1String(tipo == u'F' ? MascaraCPF : MascaraCNPJ);

    // Duplicates are searched only while a party is being inserted for a known role dataset; in
    // edit, only the document itself is checked.
    if (par.State() == TDataSetState::dsInsert && Papel) {
        const QVariantList achado =
            AbrirConsultaValor(QStringLiteral("Select parcnpjcpf,parcod,pardes from par where parcnpjcpf = :0"),
                               digitos)
                .toList();
        // With no matching party the list is empty and value(1) converts to 0, which skips the
        // whole duplicate branch.
        const int codigo = achado.value(1).toInt();
        if (codigo != 0) {
            const QString& tabela = PapelParceiro->Tabela;
            const QString chave = nomeSQL(PapelParceiro->Chave);
            const bool temPapel = ExisteRegistro(QStringLiteral("Select %1 from %2 where %1 = :0")
                                                     .arg(chave, nomeSQL(tabela)),
                                                 codigo);
            if (temPapel) {
                // Only the `cli` role, with the company's setting at "S", may go on inserting a
                // second party with the same document.
                const bool repeteCliente =
                    tabela.compare(QLatin1String("cli"), Qt::CaseInsensitive) == 0
                    && AbrirConsultaValor(
                           QStringLiteral("select conf_permite_cpf_repetido from conf where confempparcod =:0 "),
                           Sessao().Empresa)
                               .toString() == QLatin1String("S");
                if (!repeteCliente) {
                    MostrarMensagem(QStringLiteral("Registro já Cadastrado!"), 8);
                    // Cancelling comes before reopening because a party still being typed does not
                    // follow its role row (see AcompanharPapel).
                    par.Cancel();
                    reabrir(*Papel, codigo);
                }
            } else {
                const QString pergunta = achado.value(2).toString() + QStringLiteral(" (")
                                         + FormatarCPFCNPJ(digitos)
                                         + QStringLiteral(") já está cadastrado como parceiro.\r\n"
                                                          "Deseja incluir seus dados neste cadastro? \r\n"
                                                          "Atenção as alterações efetuadas neste registro serão "
                                                          "canceladas!");
                if (MostrarMensagem(pergunta, 16) == 6) {
                    par.Cancel();
                    reabrir(*Papel, codigo);
                    // Normally empty, as no role row was found above. If party 57 exists only as a
                    // supplier, the client screen loads party 57, inserts a client row and puts
                    // the party in edit. The insert precedes Edit() because the role follows the
                    // party's state (PapelAcompanhaParceiro).
                    if (Papel->IsEmpty()) {
                        reabrir(par, codigo);
                        Papel->Insert();
                        par.Edit();
                    }
                } else {
                    // Declining discards the typed party too, so the duplicate is not kept.
                    par.Cancel();
                }
            }
        }
    }
    campo.SetEditMask(mascara);
}

bool InscricaoEstadualInvalida(const QString& Inscricao, const QString& UF)
{
    // Returns true for an invalid registration. The exemption must match exactly, before trimming;
    // otherwise "P-01100424.3/002" reaches the library as "P011004243002", where 0 means
    // consistent.
    if (Inscricao == QLatin1String("ISENTO"))
        return false;
    const QString t = Inscricao.trimmed();
    QString ie = ExtrairDigitos(t);
    // São Paulo's rural registrations are told apart by their "P".
    if (!t.isEmpty() && (t.at(0) == u'P' || t.at(0) == u'p'))
        ie.prepend(u'P');
    return BibliotecaInscricaoEstadual().ConsisteInscricaoEstadual(ie, UF) != 0;
}

QVariant InterpretarCMC7(const QString& Linha)
{
    // The fixed offsets below depend on this format check. A refused line yields an empty string
    // instead of the four-item list, so callers must tell the two apart.
    if (!cmc7::formatoValido(Linha))
        return QString();
    const QString banco = Linha.mid(1, 3);
    const int tamanho = banco == QLatin1String("237") ? 7 : banco == QLatin1String("001") ? 8 : 10;
    // The account field ends at index 31 and its width depends on the bank: for 237 it is indexes
    // 25 to 31, so "0123456" loses its zero and becomes "12345-6".
    QString conta = RemoverZerosEsquerda(Linha.mid(32 - tamanho, tamanho));
    conta.insert(conta.size() - 1, u'-');
    return QVariantList{banco, Linha.mid(4, 4), conta, Linha.mid(13, 6)};
}

bool ValidarCMC7(const QString& Linha) { return cmc7::linhaValida(Linha); }

} // namespace tavoren
