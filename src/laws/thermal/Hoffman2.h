#ifndef HOFFMAN2_H
#define HOFFMAN2_H

// Crystallinity kinetics of kind HOFFMAN2 (Hoffman-Lauritzen), rate with a half-time constant:
//   f = 2 Tcorr / (Tcorr + Tm)
//   K = (ln 2)^(1/n) invt012 exp(-Ustar / (R (Tcorr - Tinf))) exp(-Kg / ((Tm - Tcorr) Tcorr f))
// for Tinf < Tcorr < Tm, 0 outside.

#include "laws/thermal/CristaliniteHoffman.h"

class Hoffman2 : public CristaliniteHoffman
{
 public:
  // History of a point of this law.
  class SaveCrista_Hoffman2 final : public SaveCrista_Hoffman
  {
   public:
    // Both integrals 0, or given.
    SaveCrista_Hoffman2() : SaveCrista_Hoffman(0., 0.) {}
    SaveCrista_Hoffman2(double I_t, double I_tdt) : SaveCrista_Hoffman(I_t, I_tdt) {}
    SaveCrista_Hoffman2(const SaveCrista_Hoffman2&) = default;
    using SaveCrista_Hoffman::operator=;
    SaveCrista* Nevez_SaveCrista() const override { return new SaveCrista_Hoffman2(*this); }

   protected:
    const char* Qui() const override { return "Hoffman2::SaveCrista_Hoffman2"; }
  };

  // Every coefficient ConstMath::Pi (not given).
  Hoffman2();
  // Coefficients copied, own integrator, work values 0.
  Hoffman2(const Hoffman2& a);

  SaveCrista* New_et_Initialise() override { return new SaveCrista_Hoffman2(); }
  void Affiche() const override;
  void Info_commande_LoisCrista(UtilLecture& entreePrinc) override;
  double fct_KT(const double& P, const double& T) const override;
  void Lecture_don_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_don_base_info(std::ostream& sort, int cas) const override;

 protected:
  const char* NomLoi() const override { return "Hoffman2"; }
  double* Coefficient(const std::string& mot) override;
  std::vector<std::string> Noms_coefficients() const override;

 private:
  // Coefficients of the form of K, in the layout of the restart block.
  void EcritCoefficients(std::ostream& sort) const;

  double invt012;  // inverse of the half-time constant
};

#endif
