#pragma once
// The correction letter of an invoice or of an invoiced service order, as both letter screens record it: each new
// value the clerk typed that differs from the current one shown is written into the register or document it
// corrects (the recipient's delivery data in cli for a client, else in par; the name and trade name in par; freight
// and observation in nf or serv; CFOP and ICMS CST of the lines in nfi, CFOP of the service items in servi), and a
// numbered letter (nfcce) is recorded with one line per correction (nfccei): what it was, what it is and the
// sentence the printed letter shows. Nothing is sent to the tax authority; the letter's event columns stay empty.
//
// GravarCartaCorrecao runs in one transaction on the connection it is given (joining one running there): the
// document's row is locked first, so two stations recording a letter of one document at once number theirs 1 and 2
// (a unique key on the number keeps it so). A failure anywhere rolls everything back - registers, document and
// letter - and is thrown on.
//
// The current values come from the screen, not from the tables: a new letter starts from the document's latest one
// (LinhasUltimaCarta), its old values shown as current and its corrections as new, so saving it unchanged records
// the same corrections again under the next number.

#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

enum class TDocumentoCarta { Nota, Servico };

// A field as the screen shows it now and as the clerk typed it (empty: not corrected).
struct TValorCarta {
    QString Atual, Novo;
};

// A line of the document: an invoice's product and packaging, or a service order's service item.
struct TItemCarta {
    int Codigo = 0;
    int Embalagem = 0;
    int CFOPAtual = 0, CFOPNovo = 0; // new 0: not corrected
    QString CSTAtual, CSTNovo;       // invoices only; new '': not corrected
};

struct TCartaCorrecao {
    TDocumentoCarta Documento = TDocumentoCarta::Nota;
    int Codigo = 0;  // nf.nfcod, serv.servcod
    int Usuario = 0; // the party code of the user who records it
    TValorCarta Endereco, Bairro, CEP, Fone, Razao, Fantasia, Observacao;
    QString FreteAtual; // "C" CIF or "F" FOB, as shown
    QString FreteNovo;  // "C", "F", or '' when no freight type was chosen
    QList<TItemCarta> Itens;
};

// A line of a letter (nfccei).
struct TLinhaCarta {
    int Sequencia = 0;
    QString Item;      // "ENDERECO_DESTINATARIO" ... "CST_ICMS"
    QString ItemDes;   // "cliente", "nf", "nfi", "serv", "servi"
    int ItemCod = 0;   // the party, the document or the line's product / service item
    QString Anterior, Atual, Descricao;
};

struct TCartaGravada {
    int Codigo = 0; // nfccecod
    int Numero = 0; // nfcceseq within the document
    QList<TLinhaCarta> Linhas;
};

// Records the letter as said above. Throws std::runtime_error for a document that is not there (or a cancelled
// service order) and the database's error for anything the tables refuse.
TCartaGravada GravarCartaCorrecao(TDatabase& Banco, const TCartaCorrecao& Carta);

// The lines of the document's latest letter, in their order; none when it has no letter.
QList<TLinhaCarta> LinhasUltimaCarta(TDatabase& Banco, TDocumentoCarta Documento, int Codigo);

// What the letter screens show as current for a document: the recipient's delivery data (a client's from cli, any
// other party's own), name, trade name, the observation and the freight letter ("C" for CIF, anything else "F").
struct TDadosAtuaisCarta {
    bool Encontrado = false;
    QString Endereco, Bairro, CEP, Fone, Razao, Fantasia, Observacao, Frete;
};
TDadosAtuaisCarta LerDadosAtuaisCarta(TDatabase& Banco, TDocumentoCarta Documento, int Codigo);

} // namespace tavoren
