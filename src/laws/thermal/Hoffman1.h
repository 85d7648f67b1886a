#ifndef HOFFMAN1_H
#define HOFFMAN1_H

// Crystallinity kinetics of kind HOFFMAN (Hoffman-Lauritzen), rate with a nucleation density:
//   N0 = exp(N01 (Tm - Tcorr) + N02)
//   K = G0 (4/3 pi N0)^(1/3) exp(-Ustar / (R (Tcorr - Tinf))) exp(-Kg / ((Tm - Tcorr) Tcorr))
// with no bound on Tcorr.

#include "laws/thermal/CristaliniteHoffman.h"

class Hoffman1 : public CristaliniteHoffman
{
 public:
  // History of a point of this law.
  class SaveCrista_Hoffman1 final : public SaveCrista_Hoffman
  {
   public:
    // Both integrals 0, or given.
    SaveCrista_Hoffman1() : SaveCrista_Hoffman(0., 0.) {}
    SaveCrista_Hoffman1(double I_t, double I_tdt) : SaveCrista_Hoffman(I_t, I_tdt) {}
    SaveCrista_Hoffman1(const SaveCrista_Hoffman1&) = default;
    using SaveCrista_Hoffman::operator=;
    SaveCrista* Nevez_SaveCrista() const override { return new SaveCrista_Hoffman1(*this); }

   protected:
    const char* Qui() const override { return "Hoffman1::SaveCrista_Hoffman1"; }
  };

  // Every coefficient ConstMath::Pi (not given).
  Hoffman1();
  // Coefficients copied, own integrator, work values 0.
  Hoffman1(const Hoffman1& a);

  SaveCrista* New_et_Initialise() override { return new SaveCrista_Hoffman1(); }
  void Affiche() const override;
  void Info_commande_LoisCrista(UtilLecture& entreePrinc) override;
  double fct_KT(const double& P, const double& T) const override;
  void Lecture_don_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_don_base_info(std::ostream& sort, int cas) const override;

 protected:
  const char* NomLoi() const override { return "Hoffman1"; }
  double* Coefficient(const std::string& mot) override;
  std::vector<std::string> Noms_coefficients() const override;

 private:
  // Coefficients of the form of K, in the layout of the restart block.
  void EcritCoefficients(std::ostream& sort) const;

  double G0, N01, N02;  // growth rate and nucleation density coefficients
};

#endif
