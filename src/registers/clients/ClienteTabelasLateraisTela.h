#pragma once
// The client side tables on the client register: one TClienteTabelasLaterais owned by the screen, its entry
// panels placed on the screen's pages ("Outros Endereços", "Sócios", "Referências", the alternative reps of
// "Dados da Carteira", the collection types, price books and special plans of "Dados Gerenciais"), enabled by the
// client's state and the management right, and the register's hooks (PaginasCliente) that open and save them.

namespace tavoren {

class TFormCli;
class TClienteTabelasLaterais;

// Called once by the screen's constructor.
void MontarTabelasLateraisCliente(TFormCli& Form);
// The side tables of an open client register (nullptr when it has none).
TClienteTabelasLaterais* TabelasLateraisCliente(const TFormCli& Form);
// The current reference row into the reference panel, unless a reference is being added (the sales data module
// calls it when its own reference dataset scrolls while the register is open).
void CarregarReferenciaCliente(TFormCli& Form);

} // namespace tavoren
