#ifndef CRISTALINITEHOFFMAN_H
#define CRISTALINITEHOFFMAN_H

// What the two Hoffman-Lauritzen kinetics share: X = X_inf (1 - exp(-I^n)), I the time
// integral of the rate K(T, P) at the corrected temperature
// Tcorr = T - P (alphaP + betaP P) + 273, integrated over each step with a 3-point Gauss
// rule between the values at t and t+dt. The two laws differ by the form of K and by
// their own coefficients.

#include <iosfwd>
#include <string>
#include <vector>

#include "laws/thermal/CristaliniteAbstraite.h"
#include "numerics/Algo_Integ1D.h"

class CristaliniteHoffman : public CristaliniteAbstraite
{
 public:
  // History of a point: the integral I at t and at t+dt.
  class SaveCrista_Hoffman : public SaveCrista
  {
   public:
    double I_Kcinetique_t;  // integral at t
    double I_Kcinetique;    // integral at t+dt

    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override { I_Kcinetique_t = I_Kcinetique; }
    void TversTdt() override { I_Kcinetique = I_Kcinetique_t; }
    void Affiche() const override;
    void Affiche(std::ostream& sort) const override;
    SaveCrista& operator=(const SaveCrista& a) override;

   protected:
    SaveCrista_Hoffman(double I_t, double I_tdt) : I_Kcinetique_t(I_t), I_Kcinetique(I_tdt) {}
    SaveCrista_Hoffman(const SaveCrista_Hoffman&) = default;
    // Class path named in the messages ("Hoffman1::SaveCrista_Hoffman1").
    virtual const char* Qui() const = 0;
  };

  CristaliniteHoffman(const CristaliniteHoffman& a);

  double Cristalinite(const double& P_t, const double& T_t, SaveCrista* saveCrista, const double& P_tdt,
                      const double& T_tdt, Enum_dure temps) override;
  double Cristalinite(SaveCrista* saveCrista, const double& P, const double& T) override;
  void LectureDonneesLoiCrista(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                               LesFonctions_nD& lesFonctionsnD, Enum_comp loi) override;

 protected:
  explicit CristaliniteHoffman(Enum_crista genre);

  // Name of the law in messages ("Hoffman1" or "Hoffman2").
  virtual const char* NomLoi() const = 0;
  // The coefficient of a command-file keyword ("n=", ...), null for an unknown keyword.
  virtual double* Coefficient(const std::string& mot);
  // The keywords of every coefficient of the form, each required at reading.
  virtual std::vector<std::string> Noms_coefficients() const;
  // Corrected temperature, in Kelvin.
  double Tcorr(double P, double T) const { return T - P * (alphaP + betaP * P) + 273.; }
  // K at the point xi of [-1, 1] of the step, T and P interpolated linearly.
  double fct_KT_(const double& xi);
  // X of an integral.
  double X_de_I(double I) const;
  // The history of the point; stops the run when it is not a Hoffman history.
  SaveCrista_Hoffman& SaveHoffman(SaveCrista* saveCrista) const;
  // The shared coefficients in the layout of the restart block (last two lines).
  void EcritCoefficientsCommuns(std::ostream& sort) const;
  // Reads them back (labels not compared).
  void LitCoefficientsCommuns(std::istream& ent);

  double n, Ustar, Tinf, Kg, Tm, alphaP, betaP, X_inf;  // coefficients shared by both forms
  Algo_Integ1D integ1D;                                 // 3-point Gauss rule on [-1, 1]
  double T_t, T_tdt, P_t, P_tdt;                        // ends of the step being integrated
};

#endif
