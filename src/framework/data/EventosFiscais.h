#pragma once
// Routines around fiscal documents that several subsystems share: the invoice operation loaded into a record, the
// NCM check of orders before invoicing, an invoice's status history, the check digit of electronic-invoice access
// keys, the folder of received XML files and the promotion join of the order screens' product queries.
// Every statement binds its values; what must be written into SQL text is checked first.

#include "ComandoSQL.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <tuple>

class QSaveFile;

namespace tavoren {

class TDatabase;

// An invoice operation (table opnf).
struct RegistroOperacaoFiscal {
    QString Status;      // opnfsta, trimmed (2 characters)
    QString Tipo;        // opnftopnfcod (2)
    QString Especie;     // opnfesp (2)
    QString Tratamento;  // opnftrat (2)
    QString Natureza;    // opnfnat (2)
    int TipoEmissao = 0; // opnftipoemissaonf: "P" 0 own issue, "T" 1 third party (UnTiposEmissao.h)
    // True when the column is "S".
    bool GeraCPR = false;             // opnfcpr
    bool UsaGrupoTributacao = false;  // opnfgt
    bool UsaCFOP = false;             // opnfcfop
    bool CPed = false;                // opnfcped
    bool CV = false;                  // opnfcv
    bool PisCofins = false;           // opnfpiscofins
    int Codigo = 0;                   // opnfcod
    int Conta = 0;                    // opnf_conta_id
    int CentroCusto = 0;              // opnf_cc_id
    int GrupoTributacaoDentro = 0;    // opnfgtcode
    int GrupoTributacaoFora = 0;      // opnfgtcodi
    int CFOPDentro = 0;               // opnfcfopcode
    int CFOPFora = 0;                 // opnfcfopcodi
    int CFOPNaoContribuinte = 0;      // opnfcfopcodincontricms
    QString EstoquePendente;          // opnfestpend (1)
    QString NaoMovimentaEstoque;      // opnf_nao_mov_est (1)
    QString BloqueiaEstoque;          // opnfbloqest (1)
};

// The operation of the invoice being worked on.
RegistroOperacaoFiscal& OperacaoFiscalAtual();

// Fills `Registro` from the opnf row of the code (every field empty when there is none).
void CarregarOperacaoFiscal(int Operacao, RegistroOperacaoFiscal& Registro);
// Whether invoices of the operation issue an NF-e in the company: not management-only, species "NF", in a company
// with conf_usa_nfe 'S'.
bool OperacaoEmiteNFe(const RegistroOperacaoFiscal& Operacao, int Empresa);
// Fills OperacaoFiscalAtual() from the row, without the nature and the three stock flags, which stay empty: the
// record is cleared first, so nothing of the previous operation is left in it.
void CarregarOperacaoFiscalAtual(int Operacao);

// The NCM check of the orders about to be invoiced, when conf_valida_pv_nfe of Sessao().Empresa is "S" (otherwise
// '' without querying the orders). `Condicao` follows "where pvempparcod = :0 " (e.g. "and pvcod in (:1, :2)"), its
// markers bound to `Valores` in order. Each product of those orders whose operation status is 'GC' or 'C' and
// whose NCM is not exactly 8 digits gives the lines "Produto: <code> - <description>" and "Erro código NCM: <ncm>":
// into `Log` when given (the result is then "erro"), otherwise into the result, each after a line break.
QString ValidarNCMProdutosPedido(const QString& Condicao, const QVariantList& Valores, QStringList* Log = nullptr);
// Exactly 8 digits.
bool NCMValido(const QString& NCM);

// What a company lacks, as the issuer of its electronic documents, for one to be authorised: a valid CNPJ (or CPF),
// its state registration, street, district and municipality - a company left as a new installation ships it has
// none of them. '' when it lacks nothing; otherwise "A empresa <code> - <name> não pode emitir <Documento> que a
// SEFAZ autorize: faltam ..." naming each and where the company register is, as the menu panel shows it. Every issuing
// path asks it before it writes or builds the document.
QString MotivoEmitenteIncompleto(int Empresa, const QString& Documento = QStringLiteral("NF-e"));
// The same read on `Banco` (inside the transaction that runs there).
QString MotivoEmitenteIncompleto(TDatabase& Banco, int Empresa, const QString& Documento = QStringLiteral("NF-e"));

// The invoice's current status entry (nfs) ends at `DataHora` and a new one starts with `Status`, `Observacao` and
// Sessao().Usuario, both in one transaction (joining the caller's). One entry per invoice is open at a time, also
// when two stations record at once.
void RegistrarStatusNotaFiscal(int Numero, const QString& Serie, int Parceiro, const QDateTime& DataHora,
                               const QString& Observacao, const QString& Status);
// The same on a connection for a company and user, joining the caller's transaction on it (or in one of its own).
void RegistrarStatusNotaFiscal(TDatabase& Banco, int Empresa, int Usuario, int Numero, const QString& Serie,
                               int Parceiro, const QDateTime& DataHora, const QString& Observacao,
                               const QString& Status);

// The next number and series of a company's invoices of an operation (f_elseqserie: its numbering row advanced, so
// inside the caller's transaction a failed save gives the number back). The function throws for an operation
// without a numbering.
struct NumeroSerieNota {
    int Numero = 0;
    QString Serie;
};
NumeroSerieNota ProximoNumeroSerieNota(int Empresa, int Operacao);

// The next number and series from the numbering of the layout a company gives an operation (f_seqnf: that row
// advanced on the connection, so a failed save in the caller's transaction gives the number back). Every field is
// empty when the company has no layout for the operation: each caller refuses with its own message.
struct NumeracaoLayoutNota {
    int Empresa = 0;
    int Layout = 0;
    int Numero = 0;
    QString Serie; // trimmed by the function
};
NumeracaoLayoutNota ProximoNumeroLayoutNota(TDatabase& Banco, int Empresa, int Operacao);
// A company's numbering of a layout set to the number and series a clerk typed (f_gravar_seqnf, the row locked as the
// numbering takes it): `Novo` makes it (refused when the company has it already), otherwise the stored number must
// still be `Lido`, the one the clerk saw. Throws the database's message.
void GravarSequenciaLayoutNota(TDatabase& Banco, int Empresa, int Layout, int Numero, const QString& Serie, bool Novo,
                               int Lido);

// An invoice's status (nf.nfsta, trimmed; '' for an unknown invoice), on dbkuo unless a connection is named.
QString StatusNota(const QVariant& Nota);
QString StatusNota(TDatabase& Banco, const QVariant& Nota);
// The same read holding the invoice's row until the caller's transaction ends ("for update").
QString TravarStatusNota(TDatabase& Banco, const QVariant& Nota);
// An invoice's observation (nf.nfobs; '' for none or an unknown invoice).
QString ObservacaoNota(const QVariant& Nota);
// A company's invoice marked excluded (nfsta "EX"), in the caller's transaction on that connection.
void MarcarNotaExcluida(TDatabase& Banco, const QVariant& Nota, const QVariant& Empresa);
// An invoice's observation (nf.nfobs) written, in the caller's transaction on that connection.
void GravarObservacaoNota(TDatabase& Banco, const QVariant& Nota, const QString& Observacao);

// The modulo-11 check digit of a digit string: weights 2 to 9 from the right, again from 2; remainders 0 and 1
// give "0", others 11 minus the remainder. '' when the trimmed text holds anything but digits.
QString CalcularDigitoModulo11(const QString& Digitos);
// An electronic-invoice access key: 44 digits whose last is the check digit of the first 43.
bool ConferirDigitoChaveAcesso(const QString& Chave);

// <install folder (conf.confdirinst)>/XML_AUTOMATICO/<company>/<year>/<month name>/ENTRADAS, each level created
// when missing; '' when a level cannot be created or no install folder is configured.
QString ObterPastaXMLEntradas(const QDate& Data);
// A received NF-e kept as it came (the bytes its signature covers) under the entries folder of its issue date, as
// "<digits of the infNFe Id>-nfe.xml"; '' when kept or when no folder is configured, else why it was not. Written
// whole under a temporary name and renamed over the kept one, so the kept name never holds part of a file.
QString GuardarXMLEntrada(const QDate& Emissao, const QString& IdNFe, const QByteArray& Bytes);
// The same file kept beside an entry's save: Preparar, inside the save's transaction once the entry is written, writes
// the bytes whole under a temporary name in the entries folder (a failure throws, so the save rolls back); Confirmar,
// after the commit, renames it over the kept name, so the kept file is the committed entry's and whole. Without
// Confirmar (a save rolled back, or the object gone) the temporary file is removed: a save that rolled back never
// leaves the kept file, and a later save of the same document writes it again whole.
class TXMLEntradaGuardado {
public:
    TXMLEntradaGuardado(const QDate& Emissao, const QString& IdNFe, const QByteArray& Bytes);
    ~TXMLEntradaGuardado();
    TXMLEntradaGuardado(const TXMLEntradaGuardado&) = delete;
    TXMLEntradaGuardado& operator=(const TXMLEntradaGuardado&) = delete;
    void Preparar();
    // '' when kept (or no folder is configured), else why it was not.
    QString Confirmar();

private:
    QDate m_emissao;
    QString m_id;
    QByteArray m_bytes;
    std::unique_ptr<QSaveFile> m_arquivo;
};
// The entry CFOP a company takes for a supplier's CFOP (cfop_reverso); 0 when none.
int ObterCFOPEntrada(int Empresa, int Fornecedor, const QString& CFOP);
// ObterCFOPEntrada remembered for one run: a file's items repeat a few CFOPs.
class TCFOPsEntrada {
public:
    int Obter(int Empresa, int Fornecedor, const QString& CFOP);

private:
    std::map<std::tuple<int, int, QString>, int> m_cfops;
};
// Whether a CFOP's first digit suits where the other party is, seen from the company's state (registered
// municipalities' states, "EX" abroad), as the tax authority refuses a document otherwise: 1 or 5 (inside the
// state) for a party in the company's state, 2 or 6 (between states) for one in another, 3 or 7 (abroad) for one
// abroad. '' when it suits (or a state is unknown), else the message that refuses it, naming the CFOP, where the
// party is and the first digit to use (`Entrada`: the digit of an entry, and the party named the sender).
QString ConferirCFOPEstado(int CFOP, bool Entrada, const QString& EstadoEmpresa, const QString& EstadoParceiro);
// The same for a party by its code: its state and the company's read from their registered municipalities.
QString ConferirCFOPEstadoParceiro(TDatabase& Banco, int CFOP, bool Entrada, int Empresa, int Parceiro);
// The path when it is a folder or could be created; '' otherwise, and for ''.
QString GarantirPasta(const QString& Caminho);
// "Janeiro" ... "Dezembro".
QString NomeMes(int Mes);

// The join of the best promotion of each product for a sale, for the order screens' product queries, every value
// bound: " left join f_retorna_left_join_promocao(<channel>,<plan>,<client>,<rep>,<company>) as (...) on procod =
// popprocod " with Sessao().Empresa as the company (0 for a plan, client or representative the sale has none of).
// The statement that appends it must have procod in scope.
TTrechoSQL MontarJoinPromocao(const QString& Canal, int PlanoPagamento, int Cliente, int Representante);

} // namespace tavoren
