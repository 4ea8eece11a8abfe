#pragma once
// Issuing a CT-e. TServicoCTeFaturar numbers an entered CT-e from the number and series of its operation's layout
// (f_seqnf), marks it "FT" and writes its receivable (TDMCprCprpg) from its installments, all in one transaction under
// the CT-e's row lock, so two workstations generating one CT-e number it once and write one receivable. See
// docs/cte.md.

namespace tavoren {

class TDMCTe;

class TServicoCTeFaturar {
public:
    explicit TServicoCTeFaturar(int CTe);
    ~TServicoCTeFaturar();
    TServicoCTeFaturar(const TServicoCTeFaturar&) = delete;
    TServicoCTeFaturar& operator=(const TServicoCTeFaturar&) = delete;

    // Numbers the CT-e and writes its receivable (when it has installments); a CT-e already "FT" is left alone.
    // Raises on a refusal or failure, nothing written.
    void Faturar();

    TDMCTe& DM() { return *m_dm; }

private:
    int m_cte;
    TDMCTe* m_dm;
};

} // namespace tavoren
