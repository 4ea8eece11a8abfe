#pragma once
// The third-parties file for the Prosoft accounting system, "Terceiros.txt": the parties of the period's sales and
// purchase invoices (species NF, operations "GC" or "C", of every company), each once, by code. One fixed-width
// record of 613 characters a party, CR LF, Windows-1252; a client's address is its delivery address with its billing
// town, another party's its own. Written under a temporary name and renamed when whole.

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

struct TTerceiroProsoft {
    QString CNPJCPF, Nome, Fantasia, Rua, CEP, Bairro, Cidade, UF, Fone, Fax, Email, Site, IERG;
    QString RG; // the party's own registration: a person's identity document
    int AnoNasc = 0, MesNasc = 0, DiaNasc = 0;
    QString Pais, PaisIBGE, MunicipioIBGE;
};

// One record, without its line end.
QString RegistroTerceiroProsoft(const TTerceiroProsoft& Terceiro);
// The parties of the invoices issued between the two dates (both included).
QList<TTerceiroProsoft> LerTerceirosProsoft(const QDate& Inicio, const QDate& Fim);
// Writes the file at `Caminho`; the number of records.
int GerarTerceirosProsoft(const QDate& Inicio, const QDate& Fim, const QString& Caminho);

} // namespace tavoren
