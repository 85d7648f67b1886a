// Iterative solution driver of Mat_abstraite.

#include <algorithm>
#include <iostream>
#include <memory>

#include "Resolin/DiagPreconditioner_double.h"
#include "Resolin/ICPreconditioner_double.h"
#include "Resolin/ILUPreconditioner_double.h"
#include "Resolin/Mat_abstraite.h"
#include "Resolin/iml/BiCG.h"
#include "Resolin/iml/BiCGSTAB.h"
#include "Resolin/iml/CG.h"
#include "Resolin/iml/CGS.h"
#include "Resolin/iml/CHEBY.h"
#include "Resolin/iml/GMRES.h"
#include "Resolin/iml/IR.h"
#include "Resolin/iml/QMR.h"
#include "Resolin/sparse/MV_ColMat.h"
#include "Resolin/sparse/MV_Vector.h"
#include "containers/Tableau.h"
#include "enums/Enum_preconditionnement.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"

namespace {

// Preconditioner of the kind asked for, built from A (owned by the caller); any kind
// but ICP, ILU and DIAGONAL stops the run.
Pre_cond_double* Nouveau_preconditionneur(const Mat_abstraite& A)
{
  switch (A.Type_preconditionnement())
  {
    case ICP:
      return new ICPreconditioner_double(A);
    case ILU:
      return new ILUPreconditioner_double(A);
    case DIAGONAL:
      return new DiagPreconditioner_double(A);
    default:
      std::cout << "\nErreur : valeur incorrecte du type  de preconditionnement !\n"
                << " = " << A.Type_preconditionnement() << "\n Mat_abstraite::Resolution_syst (... ) \n";
      Sortie(1);
  }
}

// Bounds of the spectrum given to the Chebyshev iteration.
constexpr double eigmin_cheby = 0.01;
constexpr double eigmax_cheby = 3.0;

// Runs the method of A's solver kind on (b, x); maxit and tol come back as the
// iterations done and the residual reached. multiple: the form with several right-hand
// sides (its own wording of the Chebyshev notice, BiCGSTAB and GMRES codes always
// printed). Returns the method's code; an unknown kind stops the run.
int Methode(const Mat_abstraite& A, MV_Vector<double>& x, const MV_Vector<double>& b, const Pre_cond_double& M,
            int& maxit, double& tol, int restart, bool multiple)
{
  const int niveau = ParaGlob::NiveauImpression();
  const char* label = nullptr;
  bool toujours = false;  // label printed whatever the print level
  int code = 0;
  switch (A.Type_resolution())
  {
    case BI_CONJUG:
      code = BiCG(A, x, b, M, maxit, tol);
      label = "BiCG flag = ";
      break;
    case BI_CONJUG_STAB:
      code = BiCGSTAB(A, x, b, M, maxit, tol);
      label = "BiCGSTAB flag = ";
      toujours = multiple;
      break;
    case CONJUG_GRAD:
      code = CG(A, x, b, M, maxit, tol);
      label = "CG flag = ";
      break;
    case CONJUG_GRAD_SQUARE:
      code = CGS(A, x, b, M, maxit, tol);
      label = "CGS flag = ";
      break;
    case CHEBYSHEV:
      if (niveau > 2)
      {
        if (multiple)
          std::cout << "\n attention utilisation de bornes bidon pour le rayon spectrale"
                    << " dans les iteration de chebyshev (resolution de systeme matricielle)";
        else
          std::cout << "\n attention utilisation de bornes bidon pour le rayon spectrale"
                    << " dans les itération de chebyshev (résolution de système matricielle)";
      }
      code = CHEBY(A, x, b, M, maxit, tol, eigmin_cheby, eigmax_cheby);
      label = "CHEBY flag = ";
      break;
    case GENE_MINI_RESIDUAL:
    {
      // a restart length below 1 would make no progress
      if (restart < 1)
      {
        std::cout << "\nErreur : la longueur de redemarrage de GMRES doit etre au moins 1, or elle vaut "
                  << restart << "\n Mat_abstraite::Resolution_syst (... ) \n";
        Sortie(1);
      }
      // a Krylov space of dimension n holds no more than n steps: a longer restart length
      // would only size H beyond need (up to an overflow of restart + 1)
      int m = std::min(restart, std::max(1, b.size()));
      MV_ColMat<double> H(m + 1, m, 0.);
      code = GMRES(A, x, b, M, H, m, maxit, tol);
      label = "GMRES flag = ";
      toujours = multiple;
      break;
    }
    case ITERATION_RICHARSON:
      code = IR(A, x, b, M, maxit, tol);
      label = "IR flag = ";
      break;
    case QUASI_MINI_RESIDUAL:
      code = QMR(A, x, b, M, M, maxit, tol);
      label = "QMR flag = ";
      break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type  de résolution !\n"
                << " = " << A.Type_resolution() << "\n Mat_abstraite::Resolution_syst (... ) \n";
      Sortie(1);
  }
  // a failed solve is told from print level 1 on, so that it is never taken for a success
  if (niveau > 2 || toujours || (code != 0 && niveau >= 1)) std::cout << label << code << std::endl;
  if (niveau > 2)
  {
    std::cout << "iterations performed: " << maxit << std::endl;
    std::cout << "tolerance achieved  : " << tol << std::endl;
  }
  return code;
}

// A preconditioner that broke down is told (it is never applied): true then.
bool Preconditionneur_en_echec(const Mat_abstraite& A, const Pre_cond_double& M)
{
  if (!M.En_echec())
    return false;
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** preconditionnement " << Nom_preconditionnement(A.Type_preconditionnement())
              << " impossible : pivot nul, negatif ou non fini dans la factorisation incomplete, "
              << "pas de resolution iterative (essayer TYPE_PRECONDITIONNEMENT DIAGONAL) " << std::endl;
  return true;
}

}  // namespace

int Mat_abstraite::Resolution_syst(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                   int restart) const
{
  const MV_Vector<double> bb = b.MV_vecteur_double();  // views: nothing is copied
  MV_Vector<double> xx = x.MV_vecteur_double();
  int max_iter = maxit;
  double toler = tol;
  const std::unique_ptr<Pre_cond_double> M(Nouveau_preconditionneur(*this));
  if (Preconditionneur_en_echec(*this, *M))
    return code_retour_resolution = code_echec_preconditionneur;
  if (ParaGlob::NiveauImpression() > 2) std::cout << "\n Resolution  ";
  const int code = Methode(*this, xx, bb, *M, max_iter, toler, restart, false);
  code_retour_resolution = code;
  return code;
}

int Mat_abstraite::Resolution_syst(const Tableau<Vecteur>& b, Tableau<Vecteur>& x, const double& tol,
                                   int maxit, int restart) const
{
  const std::unique_ptr<Pre_cond_double> M(Nouveau_preconditionneur(*this));
  if (Preconditionneur_en_echec(*this, *M))
    return code_retour_resolution = code_echec_preconditionneur;
  int premier_echec = 0;
  for (int k = 1; k <= b.Taille(); ++k)
  {
    const MV_Vector<double> bb = b(k).MV_vecteur_double();
    MV_Vector<double> xx = x(k).MV_vecteur_double();
    int max_iter = maxit;
    double toler = tol;
    if (ParaGlob::NiveauImpression() > 2) std::cout << "\n resolution du second membre nb = " << k << " ";
    const int code = Methode(*this, xx, bb, *M, max_iter, toler, restart, true);
    if (premier_echec == 0) premier_echec = code;
  }
  code_retour_resolution = premier_echec;
  return premier_echec;
}
